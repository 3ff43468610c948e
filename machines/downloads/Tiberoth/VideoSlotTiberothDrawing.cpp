// VideoSlotTiberoth: drawing the reel-screen overlay, the on-reels special over the reels and the
// snowball fight's screen.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotTiberothTables;

namespace {

// Turns a position on a 1024 by 768 pixel layout into fractions of the screen, the unit the draw
// calls here take. (512, 384) gives (0.5, 0.5).
VarnixPoint PixelPoint(float x, float y) {
    return VarnixPoint{x / 1024.0f, y / 768.0f};
}

// Does nothing when there is no draw manager or the name is empty, so callers can pass a texture
// name that was never set.
void DrawAtPoint(const std::string& name, const VarnixPoint& at, float alpha = 1.0f, float scale = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = scale;
    draw->DrawImageAtPoint(name, at, &options);
}

// A null label is skipped, and a null font leaves the label with the font it already has. Text and
// centre are set again on each call, so one label can be reused for another value or place.
void DrawLabel(VarnixTextArea* label, VarnixBitmapFont* font, const std::string& text, const VarnixPoint& at,
               float alpha = 1.0f) {
    if (!label) return;
    if (font) label->SetFont(font);
    label->SetText(text);
    label->SetCentre(at.x, at.y);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    label->Draw(&options);
}

void DrawMovie(VarnixBinkVideo* movie, const VarnixPoint& at) {
    if (movie) movie->DrawAtPoint(at);
}

} // namespace

// Puts the name under the Bonus folder before Gfx resolves it, so names with a subfolder, such as
// the splatter frames, work too.
std::string VideoSlotTiberoth::FightImage(const std::string& name) {
    return Gfx("Bonus/" + name);
}

void VideoSlotTiberoth::DrawReelOverlay() {
    // These points are already fractions, so they skip PixelPoint: 0.091146 of 768 is a height of
    // 70 pixels.
    DrawAtPoint(snowCapsTexture_, VarnixPoint{0.5f, 0.091146f});
    DrawAtPoint(snowflakesLeftTexture_, VarnixPoint{0.052734f, 0.131510f});
    DrawAtPoint(snowflakesRightTexture_, VarnixPoint{0.940918f, 0.122396f});
}

// --- the special ---------------------------------------------------------------------------------------------

void VideoSlotTiberoth::DrawInGameBonusScreen() {
    // The calls run from back to front, and their order decides what covers what. The plate and
    // case lie under the symbols, the overlay and paylines over them.
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    if (statusText_) {
        // The machine has one status line: the award and the picks left share it.
        statusText_->SetTextColour(VarnixColour{253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f});
        // The pick count goes through the same formatter as the award, without a currency symbol,
        // so both figures on the line share one style.
        statusText_->SetText("CURRENT AWARD: " + FormatMoney(specialAward_, MoneyFormatUnitsNoSymbol) +
                             "   PICKS REMAINING: " + FormatMoney(specialPicks_, MoneyFormatUnitsNoSymbol));
        statusText_->Draw(nullptr);
    }
    DrawReelSymbols();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    // Comes after the foreground, so that splatters, prompts and values stay on top of the reels
    // and frames.
    DrawSpecialSnowballs();
    RegisterSpecialControls();
}

// Offers the clickable cells to the registry, and only while it is collecting. Instant spin and
// autoplay suppress them. It draws nothing itself.
void VideoSlotTiberoth::RegisterSpecialControls() {
    if (!ControlRegistry::IsCollecting() || instaSpin_ || autoPlay_) return;
    // While picks are left, each cell whose snowball has splattered and is not yet picked.
    if (bonusState_ != SpecialPicking || specialPicks_ <= 0) return;
    for (const FlyingSnowball& ball : specialSnowballs_) {
        // A negative reel means the ball has no cell, so it must be ruled out before reel and row
        // are used to look up a rectangle.
        if (ball.reel < 0 || ball.picked || ball.state != SnowballSplattered) continue;
        VarnixRect rect{};
        GetCellRect(rect, ball.reel, ball.row);
        // The reel is stored from zero and named from one, while the row is printed as stored:
        // reel 0, row 1 becomes "Snowball on reel 1 row 1".
        ControlRegistry::Register(
            this, "Snowball on reel " + std::to_string(ball.reel + 1) + " row " + std::to_string(ball.row), rect,
            {splatterTexture_, pickMeTexture_});
    }
}

void VideoSlotTiberoth::DrawSpecialSnowballs() {
    for (size_t i = 0; i < specialSnowballs_.size(); ++i) {
        FlyingSnowball& ball = specialSnowballs_[i];
        // Handled before the reel test, because a ball in flight is placed by its own motion and
        // needs no cell. One with a negative reel is still drawn here.
        if (ball.state == SnowballFlying) {
            DrawAtPoint(flyingSnowballTexture_, VarnixPoint{ball.flight.x, ball.flight.y});
            continue;
        }
        // The range test relies on the splattered to fading states being contiguous in the enum; a
        // state added between them would pass it. The reel test protects the array lookups below.
        if (ball.reel < 0 || ball.state < SnowballSplattered || ball.state > SnowballFading) continue;
        const VarnixPoint c = layout_.cellCentres[ball.reel][ball.row];
        VarnixTextArea* label = specialValueLabels_[ball.reel][ball.row].get();
        // Serves the states that either kind of ball can be in: picked values use the normal font,
        // unpicked ones the dark font. The two revealing states name their font themselves.
        VarnixBitmapFont* font = ball.picked ? bonusFont_.get() : bonusFontDark_.get();
        const std::string value = std::to_string(ball.value);
        // One progress value drives both directions: a reveal uses it directly as opacity, and the
        // fade uses its complement, so 0.25 gives 0.75.
        const float progress = ball.reveal.GetProgress();
        switch (ball.state) {
        case SnowballSplattered: {
            DrawAtPoint(splatterTexture_, c);
            // The hovered value is an index into the snowball list, compared as signed so that a
            // negative one matches no ball. The ball under the pointer gets its prompt at full
            // size and opacity.
            const bool hovered = static_cast<int>(i) == specialHovered_;
            DrawAtPoint(pickMeTexture_, c, hovered ? 1.0f : 0.85f, hovered ? 1.0f : 0.9f);
            break;
        }
        case SnowballRevealed:
            DrawAtPoint(splatterTexture_, c);
            DrawLabel(label, font, value, c);
            break;
        // Only the number fades in; the splatter beneath it stays opaque.
        case SnowballPickedRevealing:
            DrawAtPoint(splatterTexture_, c);
            DrawLabel(label, bonusFont_.get(), value, c, progress);
            break;
        case SnowballRevealingUnpicked:
            DrawAtPoint(splatterTexture_, c);
            DrawLabel(label, bonusFontDark_.get(), value, c, progress);
            break;
        case SnowballFading:
            DrawAtPoint(splatterTexture_, c, 1.0f - progress);
            DrawLabel(label, font, value, c, 1.0f - progress);
            break;
        default:
            break;
        }
    }
}

// --- the fight -----------------------------------------------------------------------------------------------

void VideoSlotTiberoth::DrawBonusGameScreen() {
    DrawAtPoint(FightImage("BonusRoundBackground.jpg"), PixelPoint(512.0f, 384.0f));
    DrawLabel(winningsLabel_.get(), bonusFont_.get(), std::to_string(warWinnings_), PixelPoint(512.0f, 17.0f));
    // Both teams share these heights, opponents down the right edge and kids down the left, so
    // icon i on either side sits level with the other.
    static const float IconY[5] = {24.0f, 53.0f, 81.0f, 110.0f, 138.0f};
    for (int i = 0; i < 5; ++i)
        DrawAtPoint(FightImage(opponents_[i].state == ThrowerOut ? "IconDarken.png" : "ThemIcon.png"),
                    PixelPoint(1003.0f, IconY[i]));
    for (int i = 0; i < 5; ++i)
        DrawAtPoint(FightImage(kids_[i].state == ThrowerOut ? "IconDarken.png" : "YouIcon.png"),
                    PixelPoint(20.0f, IconY[i]));
    // Painted from far to near: opponents, their wall, their snowballs, the near wall, the kids,
    // then the kids' snowballs. Moving a wall changes who is hidden behind it.
    DrawTeam(false);
    DrawAtPoint(FightImage("OpposingFortWall.png"), PixelPoint(487.0f, 181.5f));
    DrawFightSnowballs(false);
    DrawAtPoint(FightImage("ForegroundFortWall.png"), PixelPoint(512.0f, 643.5f));
    DrawTeam(true);
    DrawFightSnowballs(true);
    DrawFightWindow();
    RegisterFightControls();
    // The meter has rows of 50, spaced 16 pixels apart. Ball 0 is at x 159.5, ball 49 at 943.5,
    // and ball 50 starts again at 159.5 on the lower row.
    for (int k = 0; k < playerSnowballsLeft_; ++k) {
        const float x = 159.5f + 16.0f * static_cast<float>(k < 50 ? k : k - 50);
        DrawAtPoint(FightImage("SnowballMeterSnowball.png"), PixelPoint(x, k < 50 ? 727.5f : 747.5f));
    }
}

void VideoSlotTiberoth::RegisterFightControls() {
    if (!ControlRegistry::IsCollecting() || !IsFightRunning() || instaSpin_ || autoPlay_) return;
    // While choosing, each pile of snowballs, and each box still offered; the start of the war, the
    // final winnings and a lost round go on at a click anywhere.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    // At most one group of controls is registered, matching the window DrawFightWindow shows for
    // the same state. Other states register nothing.
    switch (bonusState_) {
    case FightChoosingPile:
        for (int p = 0; p < 5; ++p)
            ControlRegistry::Register(this, "Pile " + std::to_string(p + 1), PileRect(p),
                                      FightImage("SelectSnowballSnowball.png"));
        break;
    case FightWaitingForStart:
        ControlRegistry::Register(this, "Start the war", wholeScreen, FightImage("StartWarScreen.png"));
        break;
    case FightChoosingBox:
        // Boxes no longer available are skipped but numbers do not shift: with box 0 gone, the
        // first control is still "Box 2".
        for (int b = 0; b < T::BoxCount; ++b)
            if (boxAvailable_[b])
                ControlRegistry::Register(this, "Box " + std::to_string(b + 1), BoxRect(b),
                                          FightImage("ThrownSnowballGraphic.png"));
        break;
    case FightFinalWinnings:
        ControlRegistry::Register(this, "Final winnings", wholeScreen, FightImage("FinalWinningsBox.png"));
        break;
    case FightLost:
        ControlRegistry::Register(this, "Round lost", wholeScreen, FightImage("RoundLostWindow.png"));
        break;
    default:
        break;
    }
}

void VideoSlotTiberoth::DrawTeam(bool player) {
    SnowballThrower* team = player ? kids_ : opponents_;
    for (int i = 0; i < 5; ++i) {
        const SnowballThrower& kid = team[i];
        const VarnixPoint at{kid.motion.x, kid.motion.y};
        // The standing picture depends on the thrower's colour, which indexes the hat table for
        // kids and the jacket table for opponents.
        const std::string still = player ? FightImage(std::string(T::HatColours[kid.colour]) + "HatThrower_00.png")
                                         : FightImage(std::string(T::JacketColours[kid.colour]) + "Jacket_00.png");
        switch (kid.state) {
        case ThrowerThrowing:
            // The movie replaces the standing picture, so nothing is drawn for this thrower if its
            // movie is null.
            DrawMovie((player ? kidThrowMovies_ : opponentThrowMovies_)[i][kid.colour].get(), at);
            break;
        case ThrowerFalling:
            if (player) DrawMovie(kidBootsMovies_[i][kid.colour].get(), at);
            break;
        case ThrowerOut:
            if (player) {
                // A knocked-out kid lies boots up without stars; otherwise the kid stands with
                // stars at the home position. The arrow below is drawn in both cases.
                if (kid.knockedOut) {
                    DrawAtPoint(FightImage(std::string(T::HatColours[kid.colour]) + "HatBootsUp_00.png"), at);
                } else {
                    DrawAtPoint(still, at);
                    DrawMovie(kidStarsMovie_.get(), KidHome(i));
                }
                DrawMovie(arrowMovie_.get(), VarnixPoint{KidHome(i).x, 623.0f / 768.0f});
            } else {
                static const float StarX[5] = {268.5f, 383.5f, 508.5f, 620.5f, 714.5f};
                DrawAtPoint(still, at);
                // The stars sit at a fixed place per opponent, while the arrow takes its x from
                // the opponent's motion. The middle one's arrow is 16 pixels lower, at 68 instead
                // of 52.
                DrawMovie(opponentStarsMovie_.get(), PixelPoint(StarX[i], 124.5f));
                DrawMovie(arrowMovie_.get(), VarnixPoint{at.x, (i == 2 ? 68.0f : 52.0f) / 768.0f});
            }
            break;
        // An opponent in this state keeps the standing picture wherever its motion has taken it; a
        // kid is not drawn.
        case ThrowerDown:
            if (!player) DrawAtPoint(still, at);
            break;
        default:
            DrawAtPoint(still, at);
            break;
        }
    }
}

void VideoSlotTiberoth::DrawFightSnowballs(bool player) {
    const std::string thrown = FightImage("ThrownSnowballGraphic.png");
    for (ThrownSnowball& ball : player ? kidSnowballs_ : opponentSnowballs_) {
        const VarnixPoint at{ball.flight.x, ball.flight.y};
        // Counts as fully flown once the ball has left the flying state, so an opponent's splatter
        // keeps the size reached on landing.
        const float flown = ball.state == BallFlying ? ball.flight.GetProgress() : 1.0f;
        const std::string splat =
            FightImage("SnowSplatter/SnowballSplatter_0" + std::to_string(ball.splatFrame) + ".png");
        if (!player) {
            // Opponents' snowballs grow as they come nearer: 0.25 at the throw, 0.625 halfway, 1.0
            // on landing.
            const float scale = 0.25f + 0.75f * flown;
            if (ball.state == BallFlying) DrawAtPoint(thrown, at, 1.0f, scale);
            if (ball.state == BallSplattering && ball.splatFrame <= 5) DrawAtPoint(splat, at, 1.0f, scale);
            continue;
        }
        VarnixTextArea* label = ball.valueLabel.get();
        const std::string value = std::to_string(ball.value);
        switch (ball.state) {
        case BallFlying:
            // The kids' snowballs shrink with distance, from full size to endScale. With an
            // endScale of 0.4, the scale halfway is 0.7.
            DrawAtPoint(thrown, at, 1.0f, 1.0f - flown * (1.0f - ball.endScale));
            break;
        case BallSplattering:
            // Frames above 5 are not drawn, but the value label goes on fading in until the state
            // changes.
            if (ball.splatFrame <= 5) DrawAtPoint(splat, at, 1.0f, ball.kind == 4 || ball.kind == 5 ? 0.4f : 0.25f);
            DrawLabel(label, nullptr, value, at, ball.fade.GetProgress());
            break;
        case BallBlinking:
            if (ball.visible) DrawLabel(label, nullptr, value, at);
            break;
        case BallToCounter:
            DrawLabel(label, nullptr, value, at);
            break;
        case BallFading:
            // Opacity here is the fade's current x value, not its progress as in the splattering
            // state.
            DrawLabel(label, nullptr, value, at, ball.fade.x);
            break;
        default:
            break;
        }
    }
}

void VideoSlotTiberoth::DrawFightWindow() {
    static const float PileX[5] = {258.0f, 385.0f, 513.0f, 640.0f, 767.0f};
    const std::string pile = FightImage("SelectSnowballSnowball.png");
    const std::string pileOver = FightImage("SelectSnowballSnowballMouseover.png");
    const std::string box = FightImage("ThrownSnowballGraphic.png");
    const std::string boxOver = FightImage("ThrownSnowballGraphicMouseover.png");
    // Box centres are 59 pixels apart: box 0 at 303.5, box 3 at 480.5.
    auto boxAt = [](int b) { return PixelPoint(303.5f + 59.0f * static_cast<float>(b), 458.0f); };
    const float panel = panelFade_.GetProgress();
    const float result = resultFade_.GetProgress();
    switch (bonusState_) {
    case FightChoosingPile:
    case FightPileOpening:
    case FightOtherPilesOpening: {
        DrawAtPoint(FightImage("SelectSnowballWindow.png"), PixelPoint(512.0f, 355.0f));
        // The highlight follows the pointer while choosing, then stays on the chosen pile as the
        // counts are revealed.
        const int lit = bonusState_ == FightChoosingPile ? hoveredItem_ : chosenPile_;
        for (int p = 0; p < 5; ++p) {
            const VarnixPoint at = PixelPoint(PileX[p], 377.5f);
            DrawAtPoint(p == lit ? pileOver : pile, at);
            // Counts appear in two steps: the chosen pile's fades in alone, then the others fade
            // in using the dark font while the chosen one stays opaque.
            if (bonusState_ == FightPileOpening && p == chosenPile_)
                DrawLabel(pileLabels_[p].get(), bonusFont_.get(), std::to_string(pileCounts_[p]), at, panel);
            if (bonusState_ == FightOtherPilesOpening)
                DrawLabel(pileLabels_[p].get(), p == chosenPile_ ? bonusFont_.get() : bonusFontDark_.get(),
                          std::to_string(pileCounts_[p]), at, p == chosenPile_ ? 1.0f : panel);
        }
        break;
    }
    case FightWaitingForStart:
        DrawAtPoint(FightImage("StartWarScreen.png"), PixelPoint(512.0f, 371.0f));
        break;
    case FightBoxesAppearing:
    case FightChoosingBox:
    case FightBoxOpening:
    case FightOtherBoxesOpening: {
        const float alpha = bonusState_ == FightBoxesAppearing ? result : 1.0f;
        DrawAtPoint(FightImage("CongratulationsWindow.png"), PixelPoint(512.0f, 371.0f), alpha);
        DrawAtPoint(FightImage("SnowballMultiplierSelectBox.png"), PixelPoint(512.0f, 371.0f), alpha);
        const int lit = bonusState_ == FightChoosingBox ? hoveredItem_ : chosenBox_;
        for (int b = 0; b < T::BoxCount; ++b) {
            // Position depends on the box's own index, so a box that is gone leaves a gap and the
            // rest stay put.
            if (!boxAvailable_[b]) continue;
            // While the boxes fade in, lit holds chosenBox_, so the state test is needed to keep
            // that box from showing as highlighted.
            DrawAtPoint(b == lit && bonusState_ != FightBoxesAppearing ? boxOver : box, boxAt(b), alpha);
            const std::string text = std::to_string(boxMultipliers_[b]) + ":";
            if (bonusState_ == FightBoxOpening && b == chosenBox_)
                DrawLabel(boxLabels_[b].get(), bonusFont_.get(), text, boxAt(b), panel);
            // The other boxes fade in on the result fade, whereas the chosen one used the panel
            // fade and now stays opaque.
            if (bonusState_ == FightOtherBoxesOpening)
                DrawLabel(boxLabels_[b].get(), b == chosenBox_ ? bonusFont_.get() : bonusFontDark_.get(), text,
                          boxAt(b), b == chosenBox_ ? 1.0f : result);
        }
        break;
    }
    case FightFinalWinnings:
        // The outer window is drawn opaque, and only the winnings box and its two numbers fade in
        // over it.
        DrawAtPoint(FightImage("CongratulationsWindow.png"), PixelPoint(512.0f, 371.0f));
        DrawAtPoint(FightImage("FinalWinningsBox.png"), PixelPoint(513.0f, 372.5f), result);
        // chosenBox_ indexes the multipliers without a check, so it must hold a valid box before
        // this state is entered.
        DrawLabel(finalMultiplierLabel_.get(), bonusFont_.get(), std::to_string(boxMultipliers_[chosenBox_]) + ":",
                  PixelPoint(343.0f, 395.0f), result);
        DrawLabel(finalTotalLabel_.get(), bonusFont_.get(), std::to_string(bonusTotal_), PixelPoint(614.0f, 395.0f),
                  result);
        break;
    case FightLost:
        DrawAtPoint(FightImage("RoundLostWindow.png"), PixelPoint(513.0f, 374.5f), result);
        // Reuses the total label of the final winnings, centred in this window instead; the two
        // states never show together.
        DrawLabel(finalTotalLabel_.get(), bonusFont_.get(), std::to_string(bonusTotal_), PixelPoint(512.0f, 369.0f),
                  result);
        break;
    default:
        break;
    }
}
