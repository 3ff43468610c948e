// VideoSlotHesterwick: the drawing of the reel screen (plate, reels with their ball numbers, the
// picker), of the lucky-number match and of the bingo bonus game.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotHesterwickTables;

namespace {

// The picked numbers stand in one column of small balls beside the reels: x is shared, and y grows
// by about 0.0612 from one ball to the next.
constexpr float LuckyBallX = 0.027832f;
constexpr float LuckyBallY[T::ColumnCount] = {0.216146f, 0.277344f, 0.338542f, 0.39974f, 0.460938f};
constexpr float LuckyBallScale = 0.35f;
constexpr VarnixPoint TubeOverlayPoint{0.5f, 0.3333333f};
constexpr VarnixPoint PickerBackPoint{0.499512f, 0.125651f};

constexpr VarnixPoint BonusBackPoint{0.5f, 0.5f};
constexpr VarnixPoint SelectBallBackPoint{0.34668f, 0.556641f};
constexpr VarnixPoint BonusTubeOverlayPoint{0.751953f, 0.498698f};
constexpr VarnixPoint MultiplierPoint{0.92334f, 0.852865f};
constexpr VarnixPoint CongratsBackPoint{0.34668f, 0.55599f};
// Centres for the highlight images, close to the middle of the hit rectangles in the bonus code:
// ball 0's rectangle has its centre near (0.1143, 0.5156). The two tables have to be moved
// together.
constexpr VarnixPoint BallValuePoints[T::BallCount] = {
    {0.120117f, 0.52474f}, {0.237305f, 0.69401f}, {0.353516f, 0.52474f}, {0.469727f, 0.69401f}, {0.585938f, 0.52474f}};
// Entry j belongs to j + 1 completed lines, so the first point is lit at one line and none is lit
// at zero.
constexpr VarnixPoint LadderHighlightPoints[T::CardLineCount] = {
    {0.853516f, 0.152995f}, {0.851562f, 0.207031f}, {0.851074f, 0.26237f}, {0.851074f, 0.317057f},
    {0.851074f, 0.371745f}, {0.851074f, 0.426432f}, {0.851074f, 0.48112f}, {0.851074f, 0.535807f},
    {0.851074f, 0.591797f}, {0.844727f, 0.645182f}, {0.844727f, 0.69987f}, {0.844727f, 0.754557f}};

// Share of the fade that has passed, from 0 to 1: 75 ms into a 300 ms fade gives 0.25. A duration
// of zero or less counts as finished, which also avoids a division by zero. The unsigned
// subtraction stays right when the millisecond clock wraps round.
float FadeProgress(const ReelCell& cell, uint32_t now) {
    if (cell.stateDuration <= 0) return 1.0f;
    return std::clamp(static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration), 0.0f, 1.0f);
}

Varnix2DDrawOptions WithAlpha(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    return options;
}

} // namespace

// Lamps stand three to a row, with an extra gap after every five rows. Number 16 gives k = 15, row
// 5, column 0, so y is 0.0214844 + 0.078125 + 0.0117188 = 0.1113282. Numbers start at 1.
VarnixPoint VideoSlotHesterwick::LampPoint(int32_t number) {
    const int k = number - 1;
    const int row = k / 3;
    const int column = k % 3;
    return VarnixPoint{0.95752f + 0.015625f * static_cast<float>(column),
                       0.0214844f + 0.015625f * static_cast<float>(row) + 0.0117188f * static_cast<float>(row / 5)};
}

VarnixPoint VideoSlotHesterwick::LuckyBallPoint(int column) {
    return VarnixPoint{LuckyBallX, LuckyBallY[column]};
}

// The width is twice the x offset, which centres the window on the reel. The top is taken from
// reel 0 for all reels, and lies below the centre of row 0, so that row's centre is outside the
// window.
VarnixRect VideoSlotHesterwick::ReelClip(int reel) const {
    return VarnixRect{layout_.cellCentres[reel][0].x - 0.0634766f, layout_.cellCentres[0][0].y + 0.0846354f, 0.1269531f,
                      0.5078125f};
}

// Both digits are drawn at the same point, so their images must carry the offset between tens and
// units themselves. 7 is drawn as 0 and 7, and 42 as 4 and 2. A negative number draws nothing.
void VideoSlotHesterwick::DrawBallDigits(int32_t number, float x, float y, const Varnix2DDrawOptions* options) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || number < 0) return;
    draw->DrawImage(tensDigitImages_[(number / 10) % 10], x, y, options);
    draw->DrawImage(unitsDigitImages_[number % 10], x, y, options);
}

// --- the reel screen -------------------------------------------------------------------------------------

void VideoSlotHesterwick::DrawReelPlate() {
    VideoSlotMachine::DrawReelPlate();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The small balls appear once the numbers are settled, and also while they are being picked or
    // the picker is leaving. In other states with numbers pending they are left out.
    if (!luckyNumbersPending_ || bingoState_ == BingoPickNumbers || bingoState_ == BingoLeavePicker) {
        const Varnix2DDrawOptions small = [] {
            Varnix2DDrawOptions o;
            o.scale = LuckyBallScale;
            return o;
        }();
        for (int column = 0; column < T::ColumnCount; ++column) {
            const VarnixPoint at = LuckyBallPoint(column);
            draw->DrawImage(textureNames_[TexSymbolFirst + T::LetterOfReel(column)], at.x, at.y, &small);
            DrawBallDigits(luckyNumbers_[column], at.x, at.y, &small);
            // The check mark is drawn without the small scale, so its image is used at its own
            // size.
            if (IsCalled(luckyNumbers_[column])) draw->DrawImage(checkImage_, at.x, at.y);
        }
    }
    for (int32_t n : calledNumbers_) {
        const VarnixPoint at = LampPoint(n);
        // Lamp images are indexed from 0 while the numbers start at 1.
        draw->DrawImage(lampImages_[n - 1], at.x, at.y);
    }
}

void VideoSlotHesterwick::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) draw->DrawImageAtPoint(tubeOverlayImage_, TubeOverlayPoint);
    // The buttons are drawn here rather than with the picker's balls, which puts them above the
    // tube overlay.
    if (luckyNumbersPending_ && bingoState_ == BingoPickNumbers) {
        if (playButton_) playButton_->Draw(nullptr, -1);
        if (randomizeButton_) randomizeButton_->Draw(nullptr, -1);
    }
}

void VideoSlotHesterwick::DrawReelSymbols() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // While numbers are pending this branch returns in either case, so the reels are not drawn
    // until the pick has been made.
    if (luckyNumbersPending_) {
        if (bingoState_ != BingoPickNumbers) return; // no card yet: the reels stay empty
        draw->DrawImageAtPoint(pickerBackImage_, PickerBackPoint);
        for (int column = 0; column < T::ColumnCount; ++column) {
            const VarnixPoint at = layout_.cellCentres[column][2];
            draw->DrawImage(textureNames_[TexSymbolFirst + T::LetterOfReel(column)], at.x, at.y);
            DrawBallDigits(luckyNumbers_[column], at.x, at.y, nullptr);
        }
        // A second loop, so that the arrows lie above all the picker's balls.
        for (int column = 0; column < T::ColumnCount; ++column) {
            if (higherArrows_[column]) higherArrows_[column]->Draw(nullptr, -1);
            if (lowerArrows_[column]) lowerArrows_[column]->Draw(nullptr, -1);
        }
        return;
    }
    const uint32_t now = timeGetTime();
    // Visible rows are 1 to rows_. Row 0 and row rows_ + 1 are drawn too, so that symbols can
    // scroll in and out at the edges: three rows give cells 0 to 4. The clamp keeps the index
    // inside the cell array.
    const int lastCell = std::clamp<int32_t>(rows_ + 1, 0, CellsPerReel - 1);
    for (int r = 0; r < T::ReelCount; ++r) {
        const ReelState& reel = liveReels_[r];
        const VarnixRect clip = ReelClip(r);
        for (int c = 0; c <= lastCell; ++c) {
            const ReelCell& cell = reel.cells[c];
            // The range test also protects the texture lookup below, which adds the symbol to
            // TexSymbolFirst.
            if (cell.state == CellHidden || cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            if (cell.state == CellAnimated) {
                DrawSymbolAnimation(cell.symbol, r, c);
                continue;
            }
            const std::string& image = textureNames_[TexSymbolFirst + cell.symbol];
            const float x = layout_.cellCentres[r][c].x;
            const float y = layout_.cellCentres[r][c].y + reel.scrollOffset;
            const bool letter = T::IsLetter(cell.symbol);
            if (cell.state == CellFadingOut || cell.state == CellFadingIn) {
                const float p = FadeProgress(cell, now);
                // A quarter of the way through, a cell fading in has alpha 0.25 and one fading out
                // 0.75. The digits take the same options, so that ball and number fade as one.
                const Varnix2DDrawOptions options = WithAlpha(cell.state == CellFadingIn ? p : 1.0f - p);
                draw->DrawImage(image, x, y, &options);
                if (letter) DrawBallDigits(reelBallNumbers_[r], x, y, &options);
                continue;
            }
            // Clipping cuts off the part of a scrolling symbol that leaves the reel window.
            // DrawBallDigits takes no clip rectangle, so the digits are drawn directly here with
            // the same split into tens and units.
            draw->DrawImageCentredClipped(image, x, y, clip.x, clip.y, clip.width, clip.height);
            if (letter) {
                // There is one ball number per reel, so the letters on a reel all show the same
                // number.
                const int32_t n = reelBallNumbers_[r];
                draw->DrawImageCentredClipped(tensDigitImages_[(n / 10) % 10], x, y, clip.x, clip.y, clip.width,
                                              clip.height);
                draw->DrawImageCentredClipped(unitsDigitImages_[n % 10], x, y, clip.x, clip.y, clip.width, clip.height);
            }
        }
    }
}

void VideoSlotHesterwick::DrawSymbolAnimation(int animation, int reel, int row) {
    // Checks the three indexes before the arrays are read. A sprite without frames draws nothing.
    if (animation < 0 || animation >= AnimationCount || reel < 0 || reel >= MaxReels || row < 0 || row >= CellsPerReel)
        return;
    SpriteAnimation& sprite = animations_[animation];
    if (sprite.GetFrameCount() <= 0) return;
    const VarnixRect clip = ReelClip(reel);
    const VarnixPoint at = layout_.cellCentres[reel][row];
    sprite.DrawClipped(at.x, at.y, clip.x, clip.y, clip.width, clip.height);
}

// Draws from back to front. The matched letters are painted again above the reels and the tube
// overlay, yet below the paylines and the panels that follow.
void VideoSlotHesterwick::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    DrawReelOverlay();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The lucky match ends at a click anywhere on the reels (its letters lit).
    const bool collecting = ControlRegistry::IsCollecting() && bingoState_ == BingoLuckyMatch && inGameBonusInput_ &&
                            !(developerMode_ && (instaSpin_ || autoPlay_));
    for (int r = 0; r < T::ReelCount && draw; ++r) {
        // A reel matches when its ball shows the number picked for that column. Within it, the
        // visible rows holding the column's letter are lit.
        if (reelBallNumbers_[r] != luckyNumbers_[r]) continue;
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            const ReelCell& cell = liveReels_[r].cells[row];
            if (cell.symbol != T::LetterOfReel(r)) continue;
            const float x = layout_.cellCentres[r][row].x;
            const float y = layout_.cellCentres[r][row].y + liveReels_[r].scrollOffset;
            // The particles go first, so that the letter and its digits stay readable on top of
            // them.
            if (VarnixBinkVideo* movie = ParticleMovie(r)) movie->DrawAtPoint(layout_.cellCentres[r][row]);
            draw->DrawImage(textureNames_[TexSymbolFirst + cell.symbol], x, y);
            DrawBallDigits(reelBallNumbers_[r], x, y, nullptr);
            // Each lit letter registers the whole screen as its click area, because the click may
            // land anywhere.
            if (collecting)
                ControlRegistry::Register(inGameBonusInput_.get(), "Lucky match", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                          textureNames_[TexSymbolFirst + cell.symbol]);
        }
    }
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

// --- the bonus screen -------------------------------------------------------------------------------------

void VideoSlotHesterwick::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImageAtPoint(bonusBackImage_, BonusBackPoint);
    const int lines = card_.GetLinesCompleted();
    const int64_t totalBet = TotalBetCredits();
    // The prize ladder, the line count reached lit.
    for (int j = 0; j < T::CardLineCount; ++j) {
        VarnixTextArea* text = ladderTexts_[j].get();
        // Entry j + 1 of the prize ladder is the factor for j + 1 lines. Just the rung equal to
        // the line count is lit, so the light moves up rather than filling the ladder.
        const bool lit = lines == j + 1;
        if (lit) draw->DrawImageAtPoint(ladderHighlights_[j], LadderHighlightPoints[j]);
        if (!text) continue;
        // Widened to 64 bits before the multiplication, so a large total bet cannot overflow a
        // 32-bit product.
        text->SetText(std::to_string(static_cast<int64_t>(T::PrizeLadder[j + 1]) * totalBet));
        text->SetFont(bonusFonts_[lit ? FontLadderLit : FontLadder].get());
        text->Draw(nullptr);
    }
    // The card.
    for (int i = 0; i < T::CardCellCount; ++i) {
        const int32_t state = cardCellStates_[static_cast<size_t>(i)];
        if (state == CardCellHidden) continue;
        const VarnixPoint at = CardCellPoint(i);
        const HesterwickBingoCard::Cell& cell = card_.GetCell(i);
        // cellScales_ runs from 0 to 1 as the cell is dealt. It sizes the number and serves as the
        // alpha of the doubler mark, so both appear together.
        const float scale = cellScales_[static_cast<size_t>(i)].x;
        // A daubed cell is drawn as a ball of its column's letter: cells 0 to 4 use the first
        // letter, cells 5 to 9 the next.
        if (state == CardCellDaubed) {
            draw->DrawImage(textureNames_[TexSymbolFirst + T::SymbolBallB + i / 5], at.x, at.y);
            DrawBallDigits(cell.number, at.x, at.y, nullptr);
        } else if (VarnixTextArea* text = cardTexts_[i].get()) {
            Varnix2DDrawOptions options;
            options.scale = scale;
            // Numbers below 10 get a leading zero, so 7 reads 07 and matches the two digits on the
            // balls.
            text->SetText(cell.number < 10 ? "0" + std::to_string(cell.number) : std::to_string(cell.number));
            text->Draw(&options);
        }
        if (cell.doubler) {
            const Varnix2DDrawOptions options = WithAlpha(scale);
            draw->DrawImage(cell.counted ? twoXLitImage_ : twoXUnlitImage_, at.x, at.y, &options);
        }
    }
    const int multiplier = card_.GetMultiplier();
    // The images stand for the even multipliers: 2 gives index 0, 4 gives 1 and 10 gives 4. A
    // multiplier of 1 shows no image, and the upper bound keeps the index from passing 4.
    if (multiplier > 1 && multiplier <= 10)
        draw->DrawImageAtPoint(multiplierImages_[multiplier / 2 - 1], MultiplierPoint);
    // The called balls in the tube.
    for (size_t k = 0; k < calledNumbers_.size(); ++k) {
        // Ball k trails the first ball by k spacings, so after k further rolls it stands where the
        // first ball stopped. Balls beyond the screen's edges are skipped.
        const float y = tubeBall_.y + BallSpacing * static_cast<float>(k);
        if (y < 0.0f || y > 1.0f) continue;
        const int32_t n = calledNumbers_[k];
        draw->DrawImage(textureNames_[TexSymbolFirst + T::SymbolBallB + T::ColumnOfNumber(n)], tubeBall_.x, y);
        DrawBallDigits(n, tubeBall_.x, y, nullptr);
    }
    draw->DrawImageAtPoint(bonusTubeOverlay_, BonusTubeOverlayPoint);
    if (ballsLeftText_) {
        // The ball in the window still counts as left until it has been handled: with 30 called
        // and ballIndex_ at 4, the text reads 26.
        ballsLeftText_->SetText(std::to_string(static_cast<int32_t>(calledNumbers_.size()) - ballIndex_));
        ballsLeftText_->Draw(nullptr);
    }
    if (bonusTotalText_) {
        bonusTotalText_->SetText(std::to_string(bonusGameTotal_));
        bonusTotalText_->Draw(nullptr);
    }
    // The ball choice.
    if (bingoState_ == BingoChooseBall || bingoState_ == BingoRevealChosen || bingoState_ == BingoRevealOthers) {
        draw->DrawImageAtPoint(selectBallBackImage_, SelectBallBackPoint);
        // During the choice chosenBall_ follows the mouse, so this is the hover highlight. After
        // the pick it marks the chosen ball.
        if (chosenBall_ >= 0 && chosenBall_ < T::BallCount)
            draw->DrawImageAtPoint(ballHighlights_[chosenBall_], BallValuePoints[chosenBall_]);
        for (int b = 0; b < T::BallCount && bingoState_ != BingoChooseBall; ++b) {
            // The chosen ball's value is shown from BingoRevealChosen on, the others join in
            // BingoRevealOthers, in grey. During the choice the loop condition keeps all values
            // hidden.
            if (b != chosenBall_ && bingoState_ != BingoRevealOthers) continue;
            VarnixTextArea* text = valueTexts_[b].get();
            if (!text) continue;
            text->SetFont(bonusFonts_[b == chosenBall_ ? FontBonusTotal : FontBonusTotalGrey].get());
            text->SetText(std::to_string(ballValues_[static_cast<size_t>(b)]));
            const Varnix2DDrawOptions options = WithAlpha(valueFades_[static_cast<size_t>(b)].x);
            text->Draw(&options);
        }
    }
    // The line movies and the doublers' particles.
    for (int line = 0; line < T::CardLineCount; ++line) {
        if (!lineMoviePending_[static_cast<size_t>(line)]) continue;
        VarnixBinkVideo* movie = LineMovieOf(line);
        if (!movie) continue;
        // Both diagonals are placed on the card's centre cell, and a column or row on the third
        // cell of its line. Lines of one kind draw the same movie at their own places.
        movie->DrawAtPoint(line >= 10 ? CardCellPoint(T::CardCentreCell) : CardCellPoint(T::CardLines[line][2]));
    }
    for (int line = 0; line < T::CardLineCount; ++line)
        for (int32_t cell : T::CardLines[line]) {
            // Follows the walk in UpdateBonusMovies, one pending cell per line. The flag is left
            // alone here, since clearing it belongs to the update.
            if (!cellParticlePending_[static_cast<size_t>(cell)]) continue;
            VarnixBinkVideo* movie = ParticleMovie(cell / 5);
            if (movie && movie->IsPlaying()) movie->DrawAtPoint(CardCellPoint(cell));
            break;
        }
    // Drawn after the card and the tube, so the ball passes above both on its way to its cell.
    if (bingoState_ == BingoBallToCard) {
        const int32_t n = CurrentBallNumber();
        draw->DrawImage(textureNames_[TexSymbolFirst + T::SymbolBallB + T::ColumnOfNumber(n)], flyingBall_.x,
                        flyingBall_.y);
        DrawBallDigits(n, flyingBall_.x, flyingBall_.y, nullptr);
    }
    // Controls are registered as part of drawing, so they match the state shown on the screen in
    // this pass.
    RegisterBonusControls();
    if (bingoState_ == BingoCongratulations) {
        const Varnix2DDrawOptions options = WithAlpha(congratsFade_.x);
        draw->DrawImage(congratsBackImage_, CongratsBackPoint.x, CongratsBackPoint.y, &options);
        // The order must match congratsTexts_: lines, multiplier, total. Panel and texts share one
        // alpha, so they fade in together.
        const std::string texts[3] = {std::to_string(lines), std::to_string(multiplier),
                                      std::to_string(bonusGameTotal_)};
        for (int i = 0; i < 3; ++i)
            if (congratsTexts_[i]) {
                congratsTexts_[i]->SetText(texts[i]);
                congratsTexts_[i]->Draw(&options);
            }
    }
}
