// VideoSlotTrevilion's drawing: the dropping reels, the three bonus screens over the case, and the
// B-Ball record's boxes and lit cells (only its trigger reels' hoop and basketball).
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>

namespace T = VideoSlotTrevilionTables;

namespace {

// The clip rectangle in fractions of a 1024 by 768 layout, the units the draw calls take. It
// starts at (147, 60) and spans 730 by 390, so it covers x 147 to 877 and y 60 to 450. Its centre,
// (512, 255), is also where the soccer and hockey backgrounds are drawn.
constexpr float ClipX = 147.0f / 1024.0f;
constexpr float ClipY = 60.0f / 768.0f;
constexpr float ClipW = 730.0f / 1024.0f;
constexpr float ClipH = 390.0f / 768.0f;

// Clamps alpha so that callers can pass tween arithmetic directly; scale goes through as given.
Varnix2DDrawOptions Alpha(float alpha, float scale = 1.0f) {
    Varnix2DDrawOptions options;
    options.alpha = std::clamp(alpha, 0.0f, 1.0f);
    options.scale = scale;
    return options;
}

// Takes layout pixels and divides them down to fractions, so (512, 255) becomes (0.5, 0.332).
// Positions from layout_.cellCentres are already fractions and must go straight to the draw
// manager instead. An empty image name draws nothing.
void DrawAt(Varnix2DDrawManager* draw, const std::string& image, float px, float py, float alpha = 1.0f) {
    if (!draw || image.empty()) return;
    const Varnix2DDrawOptions options = Alpha(alpha);
    draw->DrawImage(image, px / 1024.0f, py / 768.0f, &options);
}

// A null label is skipped, so callers can pass a slot of a label array without testing it first.
void DrawLabel(const std::unique_ptr<VarnixTextArea>& label, float alpha, float scale = 1.0f) {
    if (!label) return;
    const Varnix2DDrawOptions options = Alpha(alpha, scale);
    label->Draw(&options);
}

void DrawMovie(const std::unique_ptr<VarnixBinkVideo>& movie, float px, float py) {
    if (movie && movie->IsOpen()) movie->Draw(px / 1024.0f, py / 768.0f);
}

// Share of a cell's fade that has passed: 100 ms into a 400 ms fade gives 0.25. A duration of zero
// or less counts as finished, which also avoids dividing by zero. The unsigned subtraction stays
// right when the millisecond clock wraps.
float CellFade(const ReelCell& cell, uint32_t now) {
    if (cell.stateDuration <= 0) return 1.0f;
    return std::clamp(static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration), 0.0f, 1.0f);
}

} // namespace

// Draws in three passes, each over the one before: still and fading cells, then animated cells,
// then, during a spin only, the falling and landed drops. The first two read liveReels_, the last
// reads dropCells_.
void VideoSlotTrevilion::DrawReelSymbols() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    const bool spinning = phase_ == PhaseSpinning;
    for (int r = 0; r < MaxReels; ++r) {
        const ReelState& reel = liveReels_[r];
        for (int c = 0; c <= 4; ++c) {
            const ReelCell& cell = reel.cells[c];
            if (cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            const std::string& image = textureNames_[TexSymbolFirst + cell.symbol];
            const float x = layout_.cellCentres[r][c].x;
            const float y = layout_.cellCentres[r][c].y + reel.scrollOffset;
            // Fading cells are drawn in every phase, spinning included, because that is how the
            // previous result disappears while the new symbols start to drop.
            if (cell.state == CellFadingOut || cell.state == CellFadingIn) {
                const float done = CellFade(cell, now);
                const Varnix2DDrawOptions options = Alpha(cell.state == CellFadingIn ? done : 1.0f - done);
                draw->DrawImage(image, x, y, &options);
            } else if ((cell.state == CellShown || cell.state == CellHighlighted) && !spinning) {
                // Settled symbols are held back during a spin. A landed drop has already been
                // written to liveReels_ as CellShown, and the last pass draws it from dropCells_,
                // so it would otherwise appear twice.
                draw->DrawImageCentredClipped(image, x, y, ClipX, ClipY, ClipW, ClipH);
            }
        }
    }
    // A separate pass, so that an animation lies over the still symbols of later reels as well as
    // earlier ones.
    for (int r = 0; r < MaxReels; ++r)
        for (int c = 0; c <= 4; ++c)
            if (liveReels_[r].cells[c].state == CellAnimated) DrawSymbolAnimation(liveReels_[r].cells[c].symbol, r, c);
    if (!spinning) return;
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= 3; ++row) {
            const DropCell& cell = dropCells_[r][row];
            // Idle and waiting drops have nothing to show yet. A landed one keeps drawing its last
            // frame until the spin phase ends.
            if (cell.state != DropFalling && cell.state != DropLanded) continue;
            if (cell.symbol < 0 || cell.symbol >= T::SymbolTotal) continue;
            // The drop frames are centred one row above the cell they fill: the drop for row 3
            // uses the centre of row 2, while a settled symbol in row 3 uses that of row 3.
            const VarnixPoint& centre = layout_.cellCentres[r][row - 1];
            draw->DrawImageCentredClipped(GetDropFrameName(cell.symbol, std::clamp(cell.frame, 0, T::DropFrames - 1)),
                                          centre.x, centre.y, ClipX, ClipY, ClipW, ClipH);
        }
    }
}

// Handles only a scatter win whose first symbol is the hoop; every other win goes to the base
// class. The empty test must stay ahead of symbols[0], since the conditions are evaluated left to
// right.
void VideoSlotTrevilion::HighlightWin(const WinRecord& win) {
    if (win.kind != WinKindScatterAnywhere || win.symbols.empty() || win.symbols[0] != T::SymbolBasketballHoop) {
        VideoSlotMachine::HighlightWin(win);
        return;
    }
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        // A reel counts when the hoop is on row 1. The ball on row 3 is animated only together
        // with that hoop, so a ball on a reel without one stays still.
        if (liveReels_[reel].cells[1].symbol != T::SymbolBasketballHoop) continue;
        AnimateCell(T::SymbolBasketballHoop, reel, 1);
        if (liveReels_[reel].cells[3].symbol == T::SymbolBasketball) AnimateCell(T::SymbolBasketball, reel, 3);
    }
}

void VideoSlotTrevilion::DrawPaylines() {
    const int shown = displayedWin_;
    // An index outside wins_ also goes to the base class, and it has to be ruled out before
    // wins_[shown] is read.
    if (shown < 0 || shown >= static_cast<int>(wins_.size()) || wins_[shown].kind != WinKindScatterAnywhere ||
        wins_[shown].symbols.empty() || wins_[shown].symbols[0] != T::SymbolBasketballHoop) {
        VideoSlotMachine::DrawPaylines();
        return;
    }
    // The B-Ball record is boxed on its trigger reels only: drawn as the list of those cells.
    const WinRecord record = wins_[shown];
    // Starts from a copy so that every field of the win other than its kind and cells reaches the
    // base drawing unchanged.
    WinRecord boxes = record;
    boxes.kind = WinKindCellList;
    boxes.cells.clear();
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        // Requiring an animated or highlighted hoop ties the boxes to the cells that are lit at
        // the moment. With hoop and ball on reels 0 and 2, both hoops lit, the list becomes {0,1},
        // {0,3}, {2,1}, {2,3}.
        const ReelCell& top = liveReels_[reel].cells[1];
        if (top.symbol != T::SymbolBasketballHoop || (top.state != CellAnimated && top.state != CellHighlighted))
            continue;
        boxes.cells.push_back({reel, 1});
        if (liveReels_[reel].cells[3].symbol == T::SymbolBasketball) boxes.cells.push_back({reel, 3});
    }
    // The base method takes no record, so the boxed version stands in for the real one in wins_
    // during the call. It must be put back straight afterwards: HighlightWin and the test at the
    // top of this method both recognise the win by its original kind.
    wins_[shown] = boxes;
    VideoSlotMachine::DrawPaylines();
    wins_[shown] = record;
}

// The calls run from back to front. The active bonus is drawn after the case, buttons and meters
// but before the overlay, paylines, panels and foreground, which therefore lie on top of it. An
// unknown activeBonus_ still gets the whole case, just without a bonus picture.
void VideoSlotTrevilion::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    if (statusText_) {
        statusText_->SetTextColour(VarnixColour{253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f});
        statusText_->SetText("Total Won:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol));
        statusText_->Draw(nullptr);
    }
    switch (activeBonus_) {
    case T::BBallBonus:
        DrawBBallScreen();
        break;
    case T::SoccerBonus:
        DrawSoccerScreen();
        break;
    case T::HockeyBonus:
        DrawHockeyScreen();
        break;
    default:
        break;
    }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

// Works in two modes. While fading in or out it blends the reels' own symbols with the bonus
// pieces and returns early; otherwise each reel shows either its shot movie or the resting hoop
// and ball, plus a label or a button.
void VideoSlotTrevilion::DrawBBallScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const std::string& hoop = textureNames_[T::SymbolBasketballHoop];
    const std::string& ball = textureNames_[T::SymbolBasketball];
    const float p = bballFadeTween_.GetProgress();
    // Uses the reel cell centres and scroll offset, so the bonus hoops and balls line up exactly
    // with the symbols they replace.
    auto at = [&](const std::string& image, int reel, int row, float alpha) {
        const Varnix2DDrawOptions options = Alpha(alpha);
        draw->DrawImage(image, layout_.cellCentres[reel][row].x,
                        layout_.cellCentres[reel][row].y + liveReels_[reel].scrollOffset, &options);
    };
    auto button = [&](int reel, float alpha) {
        if (!bballShootButtons_[reel]) return;
        const Varnix2DDrawOptions options = Alpha(alpha);
        bballShootButtons_[reel]->Draw(&options, -1);
    };
    auto label = [&](int reel, float alpha) {
        DrawLabel(bballMultiplierLabels_[reel], alpha);
        DrawAt(draw, Gfx("BonusBasketball/TotalBet.png"), BBallLabelCentres[reel][0], BBallLabelCentres[reel][1],
               alpha);
    };
    const bool fadingIn = bonusState_ == BBallFadeIn;
    const bool fadingOut = bonusState_ == BBallFadeOut;
    if (fadingIn || fadingOut) {
        // First the reels' own symbols: a hoop on row 1 and a ball still to shoot on row 3 stay, every
        // other symbol fades out as the bonus comes in and back as it goes.
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= 3; ++row) {
                const int symbol = liveReels_[reel].cells[row].symbol;
                if (symbol < 0 || symbol >= SymbolCount) continue;
                // A reel's own ball that was shot no longer counts as kept, so on the way out it
                // fades back in with the other symbols. At p = 0.3 while fading in, kept symbols
                // draw at 1, the others at 0.7 and the added pieces at 0.3.
                const bool kept = (row == 1 && symbol == T::SymbolBasketballHoop) ||
                                  (row == 3 && symbol == T::SymbolBasketball && !bballBallShot_[reel]);
                at(textureNames_[symbol], reel, row, kept ? 1.0f : (fadingIn ? 1.0f - p : p));
            }
        // Then, over them, what the bonus adds to each reel: the hoop, the ball still to shoot and the
        // shoot button coming in; going out, the hoop, the balls not shot and the last make's label.
        const float added = fadingIn ? p : 1.0f - p;
        for (int reel = 0; reel < MaxReels; ++reel) {
            // Only reels lacking the symbol get an added one; where the reel already shows it, the
            // first pass has drawn it at full strength.
            if (liveReels_[reel].cells[1].symbol != T::SymbolBasketballHoop) at(hoop, reel, 1, added);
            if (liveReels_[reel].cells[3].symbol != T::SymbolBasketball && !bballBallShot_[reel])
                at(ball, reel, 3, added);
            if (fadingIn) button(reel, p);
            if (fadingOut && bballBallShot_[reel] && reel == bballLastMade_) label(reel, 1.0f - p);
        }
        return;
    }
    for (int reel = 0; reel < MaxReels; ++reel) {
        // Outside BBallAim the current ball is in play, and its movie takes the place of that
        // reel's hoop and ball. While aiming, no reel is current and all show the resting pieces.
        const bool current = reel == bballCurrentBall_ && bonusState_ != BBallAim;
        if (current) {
            const std::unique_ptr<VarnixBinkVideo>& movie = bballShotMovies_[bballShotOutcome_[reel]];
            if (movie && movie->IsOpen()) movie->Draw(layout_.cellCentres[reel][2].x, layout_.cellCentres[reel][2].y);
        } else {
            at(hoop, reel, 1, 1.0f);
            if (!bballBallShot_[reel]) at(ball, reel, 3, 1.0f);
        }
        // A shot ball never has a button. Only the last made shot carries a label, which follows
        // the tween except while aiming, when it stays at full strength. A reel that is neither
        // shot nor current offers its button.
        if (bballBallShot_[reel] && reel == bballLastMade_)
            label(reel, bonusState_ == BBallAim ? 1.0f : p);
        else if (!bballBallShot_[reel] && !current)
            button(reel, 1.0f);
    }
}

// Relies on the numeric order of the soccer states: the range tests below need SoccerKick to
// SoccerDoubled to be contiguous, and the states from SoccerReveal on to be those in which all
// prizes show.
void VideoSlotTrevilion::DrawSoccerScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const float p = soccerFadeTween_.GetProgress();
    const int state = bonusState_;
    const float alpha = state == SoccerFadeIn ? p : state == SoccerFadeOut ? 1.0f - p : 1.0f;
    // The reels are drawn beneath the bonus only during the fades, through the base class's
    // version and not the dropping-reel override.
    if (state == SoccerFadeIn || state == SoccerFadeOut) VideoSlotMachine::DrawReelSymbols();
    const std::string folder = "BonusSoccer/";
    // Targets count from 0 in code and from 1 in the image names, so k = 1 with "Down.png" asks
    // for Target2Down.png. All five share one draw position, so what sets them apart on screen has
    // to be in the images themselves.
    auto target = [&](int k, const char* suffix, float a) {
        DrawAt(draw, Gfx(folder + "Target" + std::to_string(k + 1) + suffix), 521.0f, 153.0f, a);
    };
    DrawAt(draw, Gfx(folder + "SoccerBonusBack.jpg"), 512.0f, 255.0f, alpha);
    // One small goal per kick left, at the counter's three places.
    const float kickCounterX[3] = {190.0f, 238.0f, 285.0f};
    // The cap at 3 keeps the index inside kickCounterX. Two kicks left draw at x 190 and 238; zero
    // draws none.
    for (int kick = 0; kick < std::min(soccerKicksLeft_, 3); ++kick)
        DrawAt(draw, Gfx(folder + "Target2.png"), kickCounterX[kick], 153.0f, alpha);
    DrawAt(draw, Gfx(folder + "PicksRemaining.png"), 228.0f, 74.5f, alpha);
    const int k = soccerSelectedTarget_;
    for (int t = 0; t < 5; ++t) {
        const bool kicked = !soccerTargetOpen_[t];
        // Targets already closed come first, then the selected target while its kick plays out,
        // then the ones still untouched. A closed target keeps its prize label for the rest of the
        // bonus.
        if (kicked) {
            target(t, soccerTargetDoubled_[t] ? "Down.png" : ".png", alpha);
            DrawLabel(soccerPrizeLabels_[t], alpha, 0.25f);
        } else if (t == k && state >= SoccerKick && state <= SoccerDoubled) {
            if (state == SoccerKick) {
                // A target that is about to be hit is left out here, because the hit movie drawn
                // after this loop covers that moment. A missed one stays visible beneath the miss
                // movie.
                if (!soccerTargetHit_[t]) target(t, ".png", alpha);
            } else {
                target(t, soccerTargetHit_[t] ? "Down.png" : ".png", alpha);
                const float scale = state == SoccerPrizeShown ? 0.25f : soccerScaleTween_.x;
                // The doubling counts the label up from the prize to twice the prize.
                if (state == SoccerDoubling && soccerPrizeLabels_[t]) {
                    // With a prize of 40, progress 0 shows 40, 0.5 shows 60 and 1 shows 80. The
                    // cast drops fractions, so the label always reads a whole number.
                    const int32_t prize = soccerTargetPrize_[t];
                    soccerPrizeLabels_[t]->SetText(std::to_string(
                        prize + static_cast<int32_t>(soccerCountTween_.GetProgress() * static_cast<float>(prize))));
                }
                DrawLabel(soccerPrizeLabels_[t], state == SoccerPrizeShown ? p : alpha, scale);
            }
        } else {
            target(t, ".png", alpha);
            // The hover image is laid over the normal target, not drawn instead of it.
            if (state == SoccerPick && t == k) target(t, "MO.png", alpha);
            // Prizes that were not won fade in during SoccerReveal, then follow the screen's own
            // alpha so that they leave with it.
            if (state >= SoccerReveal) DrawLabel(soccerPrizeLabels_[t], state == SoccerReveal ? p : alpha, 0.25f);
        }
    }
    // The selection can be negative when nothing is picked, so k is tested before it indexes the
    // movies.
    if (state == SoccerKick && k >= 0)
        DrawMovie(soccerTargetHit_[k] ? soccerHitMovies_[k] : soccerMissMovies_[soccerMissMovie_], 512.0f, 255.0f);
    if (state == SoccerFadeIn || state == SoccerPick) {
        DrawAt(draw, Gfx(folder + "BallStart.png"), 511.0f, 382.0f, alpha);
        DrawAt(draw, Gfx(folder + "PickaTarget.png"), 512.0f, 300.5f, alpha);
    }
    if (state == SoccerTotal || state == SoccerFadeOut) {
        // The total fades in on the tween, then switches to the shared alpha, which is 1 - p
        // during the fade out.
        const float a = state == SoccerTotal ? p : alpha;
        DrawAt(draw, Gfx(folder + "TotalBonus.png"), 512.0f, 285.5f, a);
        DrawLabel(soccerTotalLabel_, a);
    }
}

// The five pucks stand on row 3 of the five reels. As on the soccer screen, the state range test
// depends on the order of the hockey states.
void VideoSlotTrevilion::DrawHockeyScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const float p = hockeyFadeTween_.GetProgress();
    const int state = bonusState_;
    const float alpha = state == HockeyFadeIn ? p : state == HockeyFadeOut ? 1.0f - p : 1.0f;
    if (state == HockeyFadeIn || state == HockeyFadeOut) VideoSlotMachine::DrawReelSymbols();
    const std::string folder = "BonusHockey/";
    const int k = hockeySelectedPuck_;
    DrawAt(draw, Gfx(folder + "HockeyBonusBack.jpg"), 512.0f, 255.0f, alpha);
    const bool busy = state >= HockeyShot && state <= HockeyTotal;
    for (int puck = 0; puck < 5; ++puck) {
        // From the shot to the total the selected puck is hidden, except during the label flight,
        // when it reappears dimmed as the label travels to it.
        if (busy && puck == k && state != HockeyLabelFlight) continue;
        const VarnixPoint& centre = layout_.cellCentres[puck][3];
        const bool scored = hockeyPuckShot_[puck] != 0 || (state == HockeyLabelFlight && puck == k);
        // Scored pucks are dimmed to 0.65 of the screen's alpha, so halfway through the fade out
        // they draw at 0.325.
        const float puckAlpha = scored ? 0.65f * alpha : alpha;
        const float scale = state == HockeyPick && puck == k ? 0.9f : 1.0f;
        const Varnix2DDrawOptions options = Alpha(puckAlpha, scale);
        draw->DrawImage(textureNames_[T::SymbolHockeyPuck], centre.x, centre.y, &options);
        // Draws the label wherever its centre was last set; the flight code below is what moves it
        // from the middle of the screen to its puck.
        if (hockeyPuckShot_[puck]) DrawLabel(hockeyPrizeLabels_[puck], alpha, 0.7f);
    }
    if (state == HockeyPick) {
        // Five shots are allowed for: none taken gives the first prompt, four taken the last one,
        // and one to three the prompt in between.
        const char* prompt = hockeyShotsTaken_ == 0   ? "ChoosePuck.png"
                             : hockeyShotsTaken_ == 4 ? "MakeFinalPuck.png"
                                                      : "ChooseAnother.png";
        DrawAt(draw, Gfx(folder + prompt), 511.5f, 224.0f);
    } else if (state == HockeyFadeIn) {
        DrawAt(draw, Gfx(folder + "ChoosePuck.png"), 511.5f, 224.0f, alpha);
    }
    if (state == HockeyShot && k >= 0)
        DrawMovie(hockeyPuckSaved_[k] ? hockeyMissMovies_[k][hockeyMovieVariant_]
                                      : hockeyScoreMovies_[k][hockeyMovieVariant_],
                  512.0f, 255.0f);
    if (state == HockeyGoal && k >= 0) {
        DrawMovie(hockeyGoalMovie_, 512.0f, 255.0f);
        // Sets the centre on every draw of the goal, so the label grows at the point from which
        // the flight then starts.
        if (hockeyPrizeLabels_[k])
            hockeyPrizeLabels_[k]->SetCentre(HockeyLabelStart[0] / 1024.0f, HockeyLabelStart[1] / 768.0f);
        DrawLabel(hockeyPrizeLabels_[k], hockeyLabelFadeTween_.GetProgress(), hockeyLabelScaleTween_.x);
        DrawAt(draw, Gfx(folder + "credits.png"), 511.5f, 309.5f);
    }
    if (state == HockeySaved) DrawAt(draw, Gfx(folder + "Miss.png"), 514.0f, 134.0f, p);
    if (state == HockeyLabelFlight && k >= 0 && hockeyPrizeLabels_[k]) {
        // Straight-line movement from start to target: t = 0 is the start, 0.5 halfway and 1 the
        // puck's own label place. The sums are in layout pixels and converted only for SetCentre.
        const float t = hockeyLabelMoveTween_.GetProgress();
        const float x = HockeyLabelStart[0] + (HockeyLabelTargets[k][0] - HockeyLabelStart[0]) * t;
        const float y = HockeyLabelStart[1] + (HockeyLabelTargets[k][1] - HockeyLabelStart[1]) * t;
        hockeyPrizeLabels_[k]->SetCentre(x / 1024.0f, y / 768.0f);
        DrawLabel(hockeyPrizeLabels_[k], 1.0f, hockeyLabelScaleTween_.x);
    }
    if (state == HockeyTotal || state == HockeyFadeOut) {
        const float a = state == HockeyTotal ? p : alpha;
        DrawAt(draw, Gfx(folder + "TotalBonus.png"), 512.0f, 172.5f, a);
        DrawLabel(hockeyTotalLabel_, a);
    }
}
