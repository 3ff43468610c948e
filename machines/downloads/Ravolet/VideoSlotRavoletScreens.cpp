// VideoSlotRavolet: the feature screens. The in-game bonus screen shows the scatter pick, the tower
// walk-out, the chase intro and the prisoner's move by feature kind; the bonus game screen the
// prison-break board; the extra-feature screen the cop chase and the busted pop-up. Everything is
// drawn from the state the features keep: nothing here changes the game.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotRavoletTables;

namespace {

// Positions on screen run from 0 to 1 in both directions. Sizes given in pixels belong to a
// picture of 1024 by 768 and are divided by these two numbers.
constexpr float BasisWidth = 1024.0f;
constexpr float BasisHeight = 768.0f;
// The escape counter stands 67 pixels left of and 8 pixels above the escape tag's centre.
constexpr float CounterOffsetX = 0.0654297f;
// 8 / 768 gives 0.0104167, just as 67 / 1024 gives the X offset. Y grows downwards, so the offset
// is subtracted to move the counter up.
constexpr float CounterOffsetY = 0.0104167f;
// A window's prize stands 75 pixels above its centre.
constexpr float WindowPrizeRise = 0.09765625f;
// The step between shadow tiles: 0.25 of 1024 and a third of 768 are both 256 pixels, so the tiles
// are set out on a square grid.
constexpr float ShadowColumn = 0.25f;
constexpr float ShadowRow = 1.0f / 3.0f;

// PixelX(585) is 585 / 1024, about 0.571. Widths and heights have different divisors, so X and Y
// values must not be swapped.
float PixelX(float pixels) {
    return pixels / BasisWidth;
}
float PixelY(float pixels) {
    return pixels / BasisHeight;
}

// The two symbols that start the free spins. Their cells are left out of the normal cell drawing
// because movies of the cop and the prisoner take their place.
bool IsFreeSpinPair(int symbol) {
    return symbol == T::SymbolFreeSpinCop || symbol == T::SymbolFreeSpinPrisoner;
}

// A fade-in over `stepMs` x 255 ms, in whole steps of 1/255.
float FadeIn(uint32_t ms, uint32_t stepMs) {
    // The division drops the remainder: with a step of 3, 300 ms gives 100 / 255, about 0.39. The
    // cap at 255 holds the result at 1 from 765 ms on. `stepMs` must not be 0.
    return static_cast<float>(std::min<uint32_t>(255u, ms / stepMs)) / 255.0f;
}

// Frames count from 0, so the last one is count - 1. An animation without frames counts as
// finished, so whatever waits for its end still appears.
bool AtLastFrame(const SpriteAnimation& animation) {
    const int count = animation.GetFrameCount();
    return count <= 0 || animation.GetCurrentFrame() >= count - 1;
}

Varnix2DDrawOptions WithAlpha(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    return options;
}

void DrawMovie(VarnixBinkVideo* movie, float x, float y, const Varnix2DDrawOptions* options = nullptr) {
    // A null movie draws nothing. The chase screens rely on this and pass null for a step or a
    // runner that has no movie.
    if (movie) movie->Draw(x, y, options);
}

// Position and words are set anew on each call, so one text area can follow a moving or scrolling
// thing. A null area is skipped.
void DrawText(VarnixTextArea* text, float x, float y, const std::string& words,
              const Varnix2DDrawOptions* options = nullptr) {
    if (!text) return;
    text->SetCentre(x, y);
    text->SetText(words);
    text->Draw(options);
}

} // namespace

// --- the engine's layers ----------------------------------------------------------------------------------------

void VideoSlotRavolet::DrawFeatureLayersUnder() {
    // From back to front: the reel plate and the background come first, so the feature's own
    // cells, drawn after this call, lie on top of them.
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
}

void VideoSlotRavolet::DrawFeatureLayersOver(bool withOverlay) {
    // The prisoner's move and the cop chase pass false and leave the reel overlay out; the other
    // in-game screens pass true.
    if (withOverlay) DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    // The controls are registered as part of drawing, so a screen that doesn't call this method
    // has to register them itself, as the bonus game screen does.
    RegisterFeatureControls();
}

void VideoSlotRavolet::DrawCellsWithoutFreeSpinPair() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Reels count from 0 but visible rows from 1, so the loop runs up to and including rows_. The
    // other cell loops here do the same.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const int symbol = liveReels_[r].cells[row].symbol;
            // A negative symbol has no texture: added to TexSymbolFirst it would pick a name that
            // belongs to something else.
            if (symbol < 0 || IsFreeSpinPair(symbol)) continue;
            draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + symbol], layout_.cellCentres[r][row]);
        }
}

// --- the in-game bonus screen -----------------------------------------------------------------------------------

void VideoSlotRavolet::DrawInGameBonusScreen() {
    switch (featureKind_) {
    case RavoletScatterPick:
        DrawScatterPickScreen();
        break;
    case RavoletTowerBonus:
        DrawTowerWalkOutScreen();
        break;
    case RavoletFreeSpinStart:
        DrawChaseIntroScreen();
        break;
    case RavoletPrisonerMove:
        DrawPrisonerMoveScreen();
        break;
    default:
        break;
    }
}

// The steps: at 2 the player chooses, at 3 the picked scatter animates, at 4 its prize fades in,
// at 5 the other prizes fade in, and from 6 all stand at full strength. `selection_` is a reel
// index, so scatters on the same reel would share one pick and one prize.
void VideoSlotRavolet::DrawScatterPickScreen() {
    DrawFeatureLayersUnder();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Full after 765 ms. The value is worked out at every step, but only the prizes shown for the
    // first time at step 4 or 5 use it.
    const float fade = FadeIn(GetTimeInState(), 3);
    SpriteAnimation& scatterMovie = animations_[T::SymbolScatter];
    const std::string& scatterImage = textureNames_[TexSymbolFirst + T::SymbolScatter];
    // About 0.75, for the pick frames on the reels that are not selected.
    Varnix2DDrawOptions pickDimmed = WithAlpha(190.0f / 255.0f);
    for (int r = 0; r < T::ReelCount; ++r) {
        const bool picked = r == selection_;
        for (int row = 1; row <= rows_; ++row) {
            const int symbol = liveReels_[r].cells[row].symbol;
            const VarnixPoint& cell = layout_.cellCentres[r][row];
            if (symbol != T::SymbolScatter) {
                // Other symbols stay as still pictures and `continue` skips the scatter handling
                // below.
                if (draw && symbol >= 0) draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + symbol], cell);
                continue;
            }
            // A scatter: the pick frame while the player chooses, then the picked one's animation and
            // every scatter's prize on its tag.
            bool showPrize = false;
            // The animation replaces the still picture from step 3 on, but the prize waits for
            // step 4, so the picked scatter moves for one step before it shows its value.
            if (picked && bonusStep_ >= 3) {
                scatterMovie.DrawAtPoint(cell);
                showPrize = bonusStep_ >= 4;
            } else if (draw) {
                draw->DrawImageAtPoint(scatterImage, cell);
                // The other scatters keep their still picture and show what they held only after
                // the picked prize has had its step.
                showPrize = !picked && bonusStep_ >= 5;
            }
            // Null options draw the frame undimmed, which marks the selected reel among the dimmed
            // ones.
            if (bonusStep_ == 2 && draw) draw->DrawImageAtPoint(pickOneImage_, cell, picked ? nullptr : &pickDimmed);
            if (!showPrize) continue;
            // Each group fades only in the step in which it first appears. At step 5 the picked
            // tag is drawn at 1.0 while the others still rise from 0.
            const bool fading = picked ? bonusStep_ == 4 : bonusStep_ == 5;
            Varnix2DDrawOptions tagOptions = WithAlpha(fading ? fade : 1.0f);
            if (draw) draw->DrawImageAtPoint(prizeTagImage_, cell, &tagOptions);
            if (VarnixTextArea* text = prizeTexts_[r].get()) {
                // The picked prize and the rest differ only by font. It is set on each draw
                // because the same area serves its reel whether that reel was picked or not.
                text->SetFont(picked ? awardFont_.get() : awardFontGrey_.get());
                Varnix2DDrawOptions textOptions = tagOptions;
                textOptions.scale = PrizeTextScale;
                // A prize of 5 is written as "5/". The text takes the tag's alpha, so both fade
                // together, while the scale is set on a copy of the options.
                DrawText(text, cell.x, cell.y, std::to_string(scatterPrizes_[r]) + "/", &textOptions);
            }
        }
    }
    // Steps 3 and 4 show no status line, while the picked scatter animates and its prize appears.
    if (statusText_ && (bonusStep_ == 2 || bonusStep_ == 5 || bonusStep_ == 6)) {
        statusText_->SetText(GetScatterStatusText());
        statusText_->Draw(nullptr);
    }
    DrawFeatureLayersOver(true);
}

// Drawn in layers: all cells first, then towers A and B, then the diving prisoner, then tower C's
// front or its animation. The prisoner must come between the two passes over tower C to look as if
// he leaves from inside it.
void VideoSlotRavolet::DrawTowerWalkOutScreen() {
    DrawFeatureLayersUnder();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    SpriteAnimation& towerA = animations_[T::SymbolTowerA];
    SpriteAnimation& towerB = animations_[T::SymbolTowerB];
    SpriteAnimation& towerC = animations_[T::SymbolTowerC];
    // There is no upper limit here: the dive movie ends after step 12, but tower C stays open for
    // as long as this screen is drawn.
    const bool diving = bonusStep_ >= 9;
    // `diving` is tested first, so an animation that happens to rest on its last frame before step
    // 9 can't open the tower early.
    const bool towerCOpen = diving && AtLastFrame(towerC);
    // The cells: tower C opens once the first prisoner has climbed it; all but the towers darken.
    if (draw)
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 1; row <= rows_; ++row) {
                const int symbol = liveReels_[r].cells[row].symbol;
                const VarnixPoint& cell = layout_.cellCentres[r][row];
                // The end picture is the rear layer of the open tower; the front picture is laid
                // over it after the prisoner has been drawn.
                if (symbol == T::SymbolTowerC && towerCOpen)
                    draw->DrawImageAtPoint(towerCEndImage_, cell);
                else if (symbol >= 0)
                    draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + symbol], cell);
                // The darkener goes over the symbol just drawn, so the towers stand out as the
                // only bright cells.
                if (!IsTower(symbol)) draw->DrawImageAtPoint(darkenerImage_, cell);
            }
    // The towers at work: A digs, B throws the shovel, then the prisoners dive from C and run.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const int symbol = liveReels_[r].cells[row].symbol;
            const VarnixPoint& cell = layout_.cellCentres[r][row];
            // The animation covers the still symbol below it. After step 12 it is no longer drawn
            // and the still symbol shows again.
            if (symbol == T::SymbolTowerA && bonusStep_ >= 7 && bonusStep_ <= 12) towerA.DrawAtPoint(cell);
            if (symbol == T::SymbolTowerB && bonusStep_ >= 8 && bonusStep_ <= 12) towerB.DrawAtPoint(cell);
        }
    if (diving && bonusStep_ <= 12) DrawMovie(prisonerDiveMovie_.get(), towerWalker_.x, towerWalker_.y);
    if (diving)
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 1; row <= rows_; ++row) {
                if (liveReels_[r].cells[row].symbol != T::SymbolTowerC) continue;
                const VarnixPoint& cell = layout_.cellCentres[r][row];
                // While tower C is still opening, its animation is drawn over the prisoner. Once
                // open, only the front picture is, and the prisoner shows behind it.
                if (towerCOpen) {
                    if (draw) draw->DrawImageAtPoint(towerCFrontImage_, cell);
                } else {
                    towerC.DrawAtPoint(cell);
                }
            }
    // The escape tag beside tower A with the prisoners out so far.
    if (towerARow_ >= 1 && towerARow_ <= rows_) {
        // The tag takes tower A's row but the column of reel index 1. The row is checked first
        // because it is used as an array index.
        const VarnixPoint& tag = layout_.cellCentres[1][towerARow_];
        if (draw) draw->DrawImageAtPoint(escapedTagImage_, tag);
        DrawText(escapeCounterText_.get(), tag.x - CounterOffsetX, tag.y - CounterOffsetY,
                 std::to_string(escapesDone_));
    }
    DrawFeatureLayersOver(true);
}

// The layers above the reels are drawn before the cells here, so the cells and the two runners lie
// over the overlay and the paylines.
void VideoSlotRavolet::DrawChaseIntroScreen() {
    DrawFeatureLayersUnder();
    DrawStatusTexts();
    DrawFeatureLayersOver(true);
    DrawCellsWithoutFreeSpinPair();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    VarnixBinkVideo* copMovie = nullptr;
    VarnixBinkVideo* prisonerMovie = nullptr;
    // Steps 17, 18 and 20 are jump out, turn and run. At other steps both pointers stay null and
    // only the empty cells are seen.
    switch (bonusStep_) {
    case 17:
        copMovie = copJumpOutMovie_.get();
        prisonerMovie = prisonerJumpOutMovie_.get();
        break;
    case 18:
        copMovie = copTurnLeftMovie_.get();
        prisonerMovie = prisonerTurnLeftMovie_.get();
        break;
    case 20:
        // There is just one cop in the intro, so the first copy of the running movie is enough.
        copMovie = copRunLeftMovies_[0].get();
        prisonerMovie = prisonerRunLeftMovie_.get();
        break;
    default:
        break;
    }
    // The cop and the prisoner leave their cells, which show the empty background.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const int symbol = liveReels_[r].cells[row].symbol;
            if (!IsFreeSpinPair(symbol)) continue;
            // The empty picture is needed because DrawCellsWithoutFreeSpinPair left these cells
            // undrawn.
            if (draw) draw->DrawImageAtPoint(emptyCellImage_, layout_.cellCentres[r][row]);
            // The cell only decides which movie is drawn; the place comes from the runner, who may
            // already be far from his cell.
            if (symbol == T::SymbolFreeSpinCop) {
                // front() on an empty vector is undefined, so the list is checked first.
                if (!cops_.empty()) DrawMovie(copMovie, cops_.front().x, cops_.front().y);
            } else {
                DrawMovie(prisonerMovie, prisoner_.x, prisoner_.y);
            }
        }
}

// Shows the prisoner running to a cell at step 21 and, once he has arrived, that cell's bonus.
void VideoSlotRavolet::DrawPrisonerMoveScreen() {
    DrawFeatureLayersUnder();
    DrawStatusTexts();
    DrawFeatureLayersOver(false);
    DrawCellsWithoutFreeSpinPair();
    if (bonusStep_ != 21) return;
    if (prisoner_.Arrived()) {
        DrawMovie(prisonerTurnLeftMovie_.get(), prisoner_.x, prisoner_.y);
        // Reel and row are both used as indices, so the text is left out when either is outside
        // the visible cells.
        if (markedReel_ >= 0 && markedReel_ < T::ReelCount && markedRow_ >= 1 && markedRow_ <= rows_) {
            const VarnixPoint& cell = layout_.cellCentres[markedReel_][markedRow_];
            DrawText(markedCellText_.get(), cell.x, cell.y, std::to_string(markedCellBonus_) + "/");
        }
        return;
    }
    // Side 0 runs left and any other value runs right.
    DrawMovie(prisoner_.side == 0 ? prisonerRunLeftMovie_.get() : prisonerRunRightMovie_.get(), prisoner_.x,
              prisoner_.y);
}

// --- the prison-break board -----------------------------------------------------------------------------------

void VideoSlotRavolet::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The board is taller than the screen. `s` is taken from every Y on it, so a growing scroll
    // moves the board up: at 0.5 a wall tile at 7/6 stands at 0.667.
    const float s = scroll_;
    // Board parts are cut at the screen's edges, from 0 to 1 both ways, since the scroll leaves
    // some of them partly outside.
    auto clipped = [draw](const std::string& name, float x, float y) {
        if (draw) draw->DrawImageCentredClipped(name, x, y, 0.0f, 0.0f, 1.0f, 1.0f);
    };
    // The walls at both sides of the board.
    for (float y : {5.0f / 6.0f, 11.0f / 6.0f}) {
        clipped(leftEdgeImages_[0], 0.03125f, y - s);
        clipped(rightEdgeImages_[0], 0.9375f, y - s);
    }
    // Together with the two tiles above, each wall has six centres a third apart, from 1/6 to
    // 11/6, which covers two screen heights.
    for (float y : {1.0f / 6.0f, 0.5f, 7.0f / 6.0f, 1.5f}) {
        clipped(leftEdgeImages_[1], 0.03125f, y - s);
        clipped(rightEdgeImages_[1], 0.9375f, y - s);
    }
    for (const RavoletWindow& w : board_)
        clipped(windowImages_[std::clamp(w.building, 0, 2)], w.x, w.y - s);

    // The window being opened is chosen but not yet marked as opened, so it gets its own faded
    // branch below.
    const bool opening = bonusStep_ == 15 && selection_ >= 0 && selection_ < T::WindowCount;
    const float fadeB = FadeIn(GetTimeInState(), 4);
    Varnix2DDrawOptions faded = WithAlpha(fadeB);
    // Credits are written plainly, such as "50", and prisoner prizes with a slash, such as "2/".
    // The other kinds have no text and show only their label.
    auto prizeText = [this](int i, const Varnix2DDrawOptions* options) {
        const RavoletWindow& w = board_[i];
        if (w.prizeKind == RavoletPrizeCredits)
            DrawText(windowTexts_[i].get(), w.x, w.y - scroll_ - WindowPrizeRise, std::to_string(w.prize), options);
        else if (w.prizeKind == RavoletPrizePrisoner)
            DrawText(windowTexts_[i].get(), w.x, w.y - scroll_ - WindowPrizeRise, std::to_string(w.prize) + "/",
                     options);
    };
    // The clamp keeps an odd prize kind inside the four labels. The reference stays valid because
    // it points into a member array.
    auto label = [this](const RavoletWindow& w) -> const std::string& {
        return labelImages_[std::clamp(w.prizeKind, 0, 3)];
    };
    // What lies behind the windows opened so far and the one opening, then the bars over all.
    for (int i = 0; i < T::WindowCount; ++i) {
        const RavoletWindow& w = board_[i];
        if (w.opened) {
            // An index outside 0 to 4 leaves the picture out, while the label and the prize still
            // appear.
            if (w.picture >= 0 && w.picture < 5) clipped(pictureImages_[w.picture], w.x, w.y - s);
            clipped(label(w), w.x, w.y - s);
            prizeText(i, nullptr);
        } else if (opening && i == selection_) {
            // Picture 4 plays as a movie at full strength while the window opens; once opened, it
            // is the still picture 4.
            if (w.picture == 4)
                DrawMovie(escapedPrisonerMovie_.get(), w.x, w.y - s);
            else if (w.picture >= 0 && w.picture < 4 && draw)
                draw->DrawImage(pictureImages_[w.picture], w.x, w.y - s, &faded);
            if (draw) draw->DrawImage(label(w), w.x, w.y - s, &faded);
            prizeText(i, &faded);
        }
        // Every window gets its bars, opened or not.
        clipped(barsImages_[std::clamp(w.bars, 0, 5)], w.x, w.y - s);
    }
    // The labels and prizes again, above the bars.
    for (int i = 0; i < T::WindowCount; ++i) {
        // This is a loop of its own so that it starts after the last window's bars: no neighbour's
        // bars can lie over a label or a prize.
        const RavoletWindow& w = board_[i];
        if (w.opened) {
            clipped(label(w), w.x, w.y - s);
            prizeText(i, nullptr);
        } else if (opening && i == selection_) {
            if (draw) draw->DrawImage(label(w), w.x, w.y - s, &faded);
            prizeText(i, &faded);
        }
    }
    if (bonusStep_ == 14 && selection_ >= 0 && selection_ < T::WindowCount)
        clipped(hoverImage_, board_[selection_].x, board_[selection_].y - s);
    // The searchlights come after the board and before the instructions, pop-up and meter, so
    // their shadow falls on the board alone.
    DrawLeftSearchlight();
    DrawRightSearchlight();
    RegisterFeatureControls();
    if (bonusStep_ == 13 && draw) draw->DrawImage(instructionsImage_, 0.5f, PixelY(385.0f));
    // The award pop-up fades in over 1020 ms, and its three figures use the same options so that
    // they rise with it. The total is read from boardTotal_, not worked out here.
    if (bonusStep_ == 26) {
        Varnix2DDrawOptions pop = WithAlpha(FadeIn(GetTimeInState(), 4));
        if (draw) draw->DrawImage(awardPopImage_, 0.5f, PixelY(385.0f), &pop);
        DrawText(firstAwardText_.get(), PixelX(585.0f), PixelY(333.0f), std::to_string(creditsFound_), &pop);
        DrawText(secondAwardText_.get(), PixelX(669.0f), PixelY(383.0f), std::to_string(multiplier_), &pop);
        DrawText(awardTotalText_.get(), 0.5f, PixelY(463.0f), std::to_string(boardTotal_), &pop);
    }
    // The bonus meter along the bottom: credits found and the multiplier.
    if (bonusMeterMovie_) {
        // The meter movie is advanced by drawing it, so its pace depends on this screen being
        // drawn regularly.
        bonusMeterMovie_->Update();
        bonusMeterMovie_->Draw(0.5f, PixelY(736.0f));
    }
    DrawText(leftMeterText_.get(), PixelX(363.0f), PixelY(718.0f), std::to_string(creditsFound_));
    DrawText(rightMeterText_.get(), PixelX(671.0f), PixelY(718.0f), std::to_string(multiplier_) + "/");
}

void VideoSlotRavolet::DrawLeftSearchlight() {
    DrawSearchlight(0);
}

void VideoSlotRavolet::DrawRightSearchlight() {
    DrawSearchlight(1);
}

// Draws the light at its centre plus offset, then tiles the rest of the screen with shadow around
// it. The light's own tile is the one place left free.
void VideoSlotRavolet::DrawSearchlight(int side) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const RavoletSearchlight& light = searchlights_[side ? 1 : 0];
    const float lx = light.centreX + light.offsetX;
    const float ly = light.centreY + light.offsetY;
    draw->DrawImage(spotlightImages_[side ? 1 : 0], lx, ly);
    const std::string& shadow = spotShadowImage_;
    // The shadow tiles of one column above and below the light's row.
    auto column = [&](float x) {
        // The step comes before the draw, so the row at `ly` is skipped. With ly 0.5, tiles go to
        // 0.167 and -0.167 upwards, and to 0.833 and 1.167 downwards.
        for (float y = ly; y > 0.0f;) {
            y -= ShadowRow;
            draw->DrawImage(shadow, x, y);
        }
        for (float y = ly; y < 1.0f;) {
            y += ShadowRow;
            draw->DrawImage(shadow, x, y);
        }
    };
    // Going left, the light's own column is filled first, then the tile beside it. With lx 0.5 the
    // columns are 0.5, 0.25 and 0, and the loop stops at -0.25.
    for (float x = lx; x + ShadowColumn > 0.0f;) {
        column(x);
        x -= ShadowColumn;
        draw->DrawImage(shadow, x, ly);
    }
    // Here the step comes first, because the loop above has already filled the column at `lx`.
    // With lx 0.5 this adds columns at 0.75 and 1.0.
    for (float x = lx; x < 1.0f;) {
        x += ShadowColumn;
        draw->DrawImage(shadow, x, ly);
        column(x);
    }
}

// --- the cop chase ----------------------------------------------------------------------------------------------

void VideoSlotRavolet::DrawExtraFeatureScreen() {
    // Only the chase is drawn here; for another feature kind the method draws nothing at all.
    if (featureKind_ != RavoletChase) return;
    DrawFeatureLayersUnder();
    DrawStatusTexts();
    DrawFeatureLayersOver(false);
    DrawCellsWithoutFreeSpinPair();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // While the marked cell is shown, the prisoner stands beside its bonus, whatever the step.
    if (markedCellShown_) {
        DrawMovie(prisonerTurnLeftMovie_.get(), prisoner_.x, prisoner_.y);
        if (markedReel_ >= 0 && markedReel_ < T::ReelCount && markedRow_ >= 1 && markedRow_ <= rows_) {
            const VarnixPoint& cell = layout_.cellCentres[markedReel_][markedRow_];
            DrawText(markedCellText_.get(), cell.x, cell.y, std::to_string(markedCellBonus_) + "/");
        }
    }
    const uint32_t inState = GetTimeInState();
    switch (bonusStep_) {
    case 22:
        for (size_t i = 0; i < cops_.size(); ++i) {
            const RavoletCopRunner& cop = cops_[i];
            VarnixBinkVideo* movie = copTurnLeftMovie_.get();
            // A running cop uses the movie copy of his own index, so cops past CopRunMovieCopies
            // are not drawn until they arrive. Cops who have arrived all share the turning movie.
            if (!cop.Arrived())
                movie = i < static_cast<size_t>(CopRunMovieCopies)
                            ? (cop.side == 0 ? copRunLeftMovies_[i].get() : copRunRightMovies_[i].get())
                            : nullptr;
            DrawMovie(movie, cop.x, cop.y);
        }
        break;
    case 23: {
        // The runners stay visible until the car reaches its end. The comparison is exact, so
        // whatever moves the car must set x to xEnd itself, not merely close to it.
        if (car_.x != car_.xEnd) {
            for (const RavoletCopRunner& cop : cops_)
                DrawMovie(copTurnLeftMovie_.get(), cop.x, cop.y);
            DrawMovie(prisonerTurnLeftMovie_.get(), prisoner_.x, prisoner_.y);
        }
        Varnix2DDrawOptions busted = WithAlpha(FadeIn(inState, 2));
        // Drawn before the car, so the car passes over the busted picture while that fades in over
        // 510 ms.
        if (draw) draw->DrawImage(bustedImage_, prisoner_.x, prisoner_.y, &busted);
        DrawMovie(copCarMovie_.get(), car_.x, car_.y);
        break;
    }
    case 24: {
        if (draw) draw->DrawImage(bustedImage_, prisoner_.x, prisoner_.y);
        DrawMovie(copCarMovie_.get(), car_.x, car_.y);
        // The busted pop-up with the free spins' total; a click anywhere goes on.
        Varnix2DDrawOptions pop = WithAlpha(FadeIn(inState, 3));
        // The picture and the total share one centre and one fade, which is full after 765 ms.
        if (draw) draw->DrawImage(freeSpinPopImage_, 0.5f, PixelY(248.0f), &pop);
        DrawText(freeSpinTotalText_.get(), 0.5f, PixelY(248.0f), std::to_string(freeSpinTotal_), &pop);
        break;
    }
    case 25:
        // The busted picture and the pop-up are gone by now and only the car is left to drive off.
        DrawMovie(copCarMovie_.get(), car_.x, car_.y);
        break;
    default:
        break;
    }
}
