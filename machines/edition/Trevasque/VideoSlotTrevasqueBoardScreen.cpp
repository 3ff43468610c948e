// VideoSlotTrevasque: the board bonus's screen: its layout, assets and loading, the animations the
// rules wait for (each update answers how many of its items are still busy) and the drawing.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cstdio>

namespace {

// The board's fonts after each lap: Blue at the start, then Purple, Orange and Grey
// (Grey, Blue, Red, Purple, Orange, Green).
constexpr int FontValueTable[5] = {1, 2, 3, 4, 0};

// Milliseconds an animation frame stays up before the next, close to 15 frames a second. The
// Pharaoh piece and the board scarabs share it, and their checks compare elapsed time against it,
// so a slow update moves them on by one frame instead of skipping ahead.
constexpr uint32_t FrameMs = 67;

// Takes its centre and size in layout pixels and returns a screen rectangle. A 512 by 68 box
// centred on (182.5, 134.5) starts at x -73.5 and y 100.5: text boxes may be far wider than the
// square they label because the text is centred in them.
VarnixRect CentredBox(const VarnixPoint& centrePixels, float w, float h) {
    return PixelRectToScreen(VarnixRect{centrePixels.x - w / 2, centrePixels.y - h / 2, w, h});
}

} // namespace

// Numbers the squares clockwise from the top left: 0 to 4 along the top, 5 on the right, 6 to 10
// back along the bottom and 11 on the left. Step 55 of the loading reads these centres and the
// tile rectangles, so the layout has to be set before then.
void VideoSlotTrevasque::InitBoardLayout() {
    static const float TopX[5] = {182.5f, 347.5f, 512.5f, 677.5f, 842.5f};
    for (int i = 0; i < 5; ++i) {
        squareCentres_[i] = PixelToScreen(VarnixPoint{TopX[i], 134.5f});
        // The bottom row runs right to left, hence the reversed index: square 6 takes x 842.5,
        // under square 4, and square 10 takes x 182.5, under square 0.
        squareCentres_[6 + i] = PixelToScreen(VarnixPoint{TopX[4 - i], 432.5f});
    }
    squareCentres_[5] = PixelToScreen(VarnixPoint{842.5f, 282.5f});
    squareCentres_[11] = PixelToScreen(VarnixPoint{182.5f, 282.5f});
    static const float TileLeft[TileCount] = {282.0f, 448.0f, 611.0f};
    for (int t = 0; t < TileCount; ++t)
        tileRects_[t] = PixelRectToScreen(VarnixRect{TileLeft[t], 264.0f, 132.0f, 88.0f});
    boardArea_ = PixelRectToScreen(VarnixRect{103.0f, 56.0f, 819.0f, 466.0f});
}

// Accepts a square number that has run past either end of the track. The second addition and
// modulo are there because the C++ remainder of a negative number is negative: with 12 squares, -1
// becomes 11 and 12 becomes 0.
VarnixPoint VideoSlotTrevasque::SquarePoint(int square) const {
    return squareCentres_[((square % SquareCount) + SquareCount) % SquareCount];
}

// A scarab stands 60 pixels right of and 55 below the centre of its square. The centres are stored
// as screen fractions, so the offsets are divided by the pixel basis before they are added.
VarnixPoint VideoSlotTrevasque::ScarabPoint(int square) const {
    const VarnixPoint c = SquarePoint(square);
    return VarnixPoint{c.x + 60.0f / PixelBasisWidth, c.y + 55.0f / PixelBasisHeight};
}

// Ends whatever effect the message still runs before starting the new ones. The fade-in takes 500
// ms and the move 750 ms, so the message is fully visible while it glides the last quarter second.
void VideoSlotTrevasque::ShowSelectMessage() {
    messageImage_.StopEffects();
    messageImage_.CrossFadeTo(0.0f, 1.0f, 500, selectImage_);
    messageImage_.MoveToPoint(PixelToScreen(VarnixPoint{512.0f, 234.5f}), 750);
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotTrevasque::LoadBonusAssets() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    // Font sheets are images of the resource locations.
    const std::string fonts = "Slots/Quessaly/Trevasque/Fonts/";
    const std::string bonus = BonusImageFolder;
    switch (loadProgress_) {
    case 50: {
        auto panel = std::make_unique<VarnixUserInputHandler>();
        panel->SetName("BonusRoundInputPanel");
        panel->SetCallback(this, BonusInputCallback);
        panel->SetInputEnabled(false);
        // The previous panel leaves the child list before the assignment below destroys it, so the
        // list is not left pointing at a dead panel when loading runs again.
        DropChild(inGameBonusInput_);
        inGameBonusInput_ = std::move(panel);
        AddChild(inGameBonusInput_.get());
        // The position in this list is the font number used elsewhere: FontValueTable holds such
        // numbers, and step 55 picks 1 (Blue) for the squares and 2 (Red) for the tiles.
        // Reordering the names changes those colours.
        static const char* const Names[FontCount] = {"GreyFont.png",   "BlueFont.png",   "RedFont.png",
                                                     "PurpleFont.png", "OrangeFont.png", "GreenFont.png"};
        // One width per digit, starting at '0', so a 1 takes 24 pixels and a 4 takes 52. The same
        // widths serve the six coloured sheets; the bonus total has its own set.
        static const int Widths[10] = {47, 24, 40, 41, 52, 44, 44, 46, 45, 49};
        for (int f = 0; f < FontCount; ++f) {
            bonusFonts_[f] = std::make_unique<VarnixBitmapFont>();
            bonusFonts_[f]->LoadFromImage(fonts + Names[f], 10, 10, '0', Widths);
        }
        static const int AmountWidths[10] = {41, 13, 34, 33, 43, 36, 35, 37, 36, 39};
        bonusAmountFont_ = std::make_unique<VarnixBitmapFont>();
        bonusAmountFont_->LoadFromImage(fonts + "BonusAmountFont.png", 10, 10, '0', AmountWidths);
        break;
    }
    case 55: {
        auto make = [](const VarnixRect& r, VarnixBitmapFont* font) {
            auto text = std::make_unique<VarnixTextArea>();
            text->Create(r.x, r.y, r.width, r.height);
            text->SetFont(font);
            text->SetAlignment(TextAlignCentre | TextAlignMiddle);
            text->SetText(std::string());
            return text;
        };
        bonusTotalText_ = make(PixelRectToScreen(VarnixRect{409.0f, 518.0f, 512.0f, 52.0f}), bonusAmountFont_.get());
        for (int i = 0; i < SquareCount; ++i) {
            // Centres are stored as screen fractions while CentredBox expects pixels, so they are
            // scaled back up first. The tiles below do the same from the middle of their
            // rectangles.
            const VarnixPoint c{squareCentres_[i].x * PixelBasisWidth, squareCentres_[i].y * PixelBasisHeight};
            squareTexts_[i] = make(CentredBox(c, 512.0f, 68.0f), bonusFonts_[1].get());
        }
        for (int t = 0; t < TileCount; ++t) {
            const VarnixRect& r = tileRects_[t];
            const VarnixPoint c{(r.x + r.width / 2) * PixelBasisWidth, (r.y + r.height / 2) * PixelBasisHeight};
            tileTexts_[t] = make(CentredBox(c, 512.0f, 68.0f), bonusFonts_[2].get());
        }
        break;
    }
    case 60:
        doubledMovie_ = std::make_unique<VarnixBinkVideo>();
        doubledMovie_->Open(std::string(FileFolder) + "Gfx/BonusRound/2X.bik", "Trevasque2XBINK", true);
        scarabDustMovie_ = std::make_unique<VarnixBinkVideo>();
        scarabDustMovie_->Open(std::string(FileFolder) + "Gfx/BonusRound/LandOnScarabDust.bik",
                               "TrevasqueOnScarabDustBINK", true);
        break;
    case 65:
        boardImageName_ = bonus + "Board.png";
        // Frames 0 to 3 are the walk, 3 to 10 the fidget of variant 0, and 11 to 16 that of the
        // other variants. UpdateBoardScarabs relies on these ranges.
        for (int f = 0; f < 17; ++f)
            scarabFrames_[f] = bonus + "BonusScarab." + FormatTwoDigits(f) + ".png";
        bustImage_ = bonus + "Bust.png";
        directionsImage_ = bonus + "Directions.png";
        endImage_ = bonus + "EndWording.png";
        tileImage_ = bonus + "MiddleScarab.png";
        tileHoverImage_ = bonus + "MiddleScarabMO.png";
        break;
    case 70:
        for (int f = 0; f < 30; ++f)
            pieceFrames_[f] = bonus + "PharoahPiece." + FormatTwoDigits(f) + ".png";
        scarabsMovingImage_ = bonus + "ScarabsMoving.png";
        selectImage_ = bonus + "SelectScarab.png";
        break;
    case 75:
        load(boardImageName_);
        break;
    // The larger frame sets get loading steps of their own, which spreads the texture work over
    // several calls.
    case 80:
        for (const std::string& name : scarabFrames_)
            load(name);
        break;
    case 85:
        for (const std::string* name : {&bustImage_, &directionsImage_, &endImage_, &tileImage_, &tileHoverImage_})
            load(*name);
        break;
    case 90:
        for (const std::string& name : pieceFrames_)
            load(name);
        break;
    case 95: {
        load(scarabsMovingImage_);
        load(selectImage_);
        const std::string gfx = std::string(FileFolder) + "Gfx/";
        auto open = [](const std::string& file, const std::string& texture) {
            auto movie = std::make_unique<VarnixBinkVideo>();
            movie->Open(file, texture, true);
            return movie;
        };
        multiplierMovies_[0] = open(gfx + "2X.bik", "TrevasqueRing2X_BINK");
        multiplierMovies_[1] = open(gfx + "4X.bik", "TrevasqueRing4x_BINK");
        multiplierMovies_[2] = open(gfx + "8x.bik", "TrevasqueRing8X_BINK");
        ringBurstMovie_ = open(gfx + "PayboxOverlay.bik", "TrevasquePayboxOverlay_BINK");
        ringMovie_ = open(gfx + "Ring.bik", "TrevasqueRing_BINK");
        // Comes last in the step, after the multiplier, burst and ring movies have been opened.
        InitFireRings();
        break;
    }
    default:
        break;
    }
    // Runs for the default case too, so progress values without bonus work still move forward.
    loadProgress_ += 5;
}

void VideoSlotTrevasque::DestroyControls() {
    // The engine drops its groups, the board's input panel (its in-game bonus group) among them.
    VideoSlotMachine::DestroyControls();
    // The layers are given raw pointers to text areas and movies that this class owns through
    // unique pointers. They are detached here, before the resets below free those objects, so no
    // layer is left with a dangling pointer.
    for (TrevasqueBoardSquare& square : boardSquares_) {
        square.valueLayer.SetTextArea(nullptr);
        square.doubledLayer.SetBinkVideo(nullptr);
    }
    for (TrevasqueMoveTile& tile : moveTiles_)
        tile.valueLayer.SetTextArea(nullptr);
    for (TrevasqueFireRing& ring : fireRings_)
        ring.ring.SetBinkVideo(nullptr);
    dustLayer_.SetBinkVideo(nullptr);
    for (auto& font : bonusFonts_)
        font.reset();
    bonusAmountFont_.reset();
    doubledMovie_.reset();
    scarabDustMovie_.reset();
    bonusTotalText_.reset();
    for (auto& text : squareTexts_)
        text.reset();
    for (auto& text : tileTexts_)
        text.reset();
    for (auto& movie : multiplierMovies_)
        movie.reset();
    ringBurstMovie_.reset();
    ringMovie_.reset();
}

void VideoSlotTrevasque::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(reelFrameImage_);
    UnloadBonusTextures();
}

// Releases by name what steps 75 to 95 load. The names are not cleared, and empty ones are
// skipped, which lets this run when loading stopped before steps 65 and 70 filled them in.
void VideoSlotTrevasque::UnloadBonusTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    auto unload = [draw](const std::string& name) {
        if (!name.empty()) draw->UnloadTexture(name);
    };
    unload(boardImageName_);
    for (const std::string& name : scarabFrames_)
        unload(name);
    for (const std::string* name : {&bustImage_, &directionsImage_, &endImage_, &tileImage_, &tileHoverImage_,
                                    &scarabsMovingImage_, &selectImage_})
        unload(*name);
    for (const std::string& name : pieceFrames_)
        unload(name);
}

// --- animations ------------------------------------------------------------------------------------------

int VideoSlotTrevasque::UpdateBoardSquares() {
    const uint32_t now = timeGetTime();
    const bool insta = InstaBonus();
    int busy = 0;
    for (TrevasqueBoardSquare& square : boardSquares_) {
        for (VarnixMovingTexture* layer : {&square.valueLayer, &square.doubledLayer, &square.bustLayer}) {
            layer->Update();
            if (layer->IsAnimating()) ++busy;
        }
        // The squares share a single doubling movie, so while it plays each square marked
        // scarabDouble holds up the rules. With insta on it is not waited for.
        if (square.scarabDouble && !insta && doubledMovie_ && doubledMovie_->IsPlaying()) ++busy;
        switch (square.state) {
        case SquareDoublePending:
            ++busy;
            // Unsigned subtraction keeps the elapsed time right when the millisecond timer wraps
            // round to zero. Insta skips the delay, but the square still passes through one state
            // per update, so it reports busy for three updates.
            if (insta || now - square.doubleStart > square.doubleDelay) {
                square.state = SquareShrinking;
                if (insta)
                    square.valueLayer.SetScale(0.0f);
                else
                    square.valueLayer.ScaleFromTo(square.valueLayer.GetScale(), 0.0f, 250);
            }
            break;
        case SquareShrinking: {
            ++busy;
            // The value and its text change only after the shrink has ended, when the number is at
            // scale 0, so the swap is not seen.
            if (square.valueLayer.IsAnimating()) break;
            square.state = SquareGrowing;
            // Doubles the credits up to the cap: 40 becomes 80, while a value above half of
            // MaxBoardCredits ends at the cap itself.
            square.value = std::min(square.value * 2, MaxBoardCredits);
            // The distance from the start of the array gives the square's number, which also
            // selects its text area.
            const int index = static_cast<int>(&square - boardSquares_);
            if (squareTexts_[index]) {
                // The font follows the laps completed: 0 to 4 laps give fonts 1, 2, 3, 4 and 0,
                // which are Blue, Red, Purple, Orange and Grey. Further laps stay on Grey because
                // the index is capped at 4.
                squareTexts_[index]->SetFont(bonusFonts_[FontValueTable[std::min(pharaohPiece_.laps, 4)]].get());
                squareTexts_[index]->SetText(std::to_string(square.value));
            }
            if (insta)
                square.valueLayer.SetScale(1.0f);
            else
                square.valueLayer.ScaleFromTo(0.0f, 1.0f, 450);
            break;
        }
        case SquareGrowing:
            ++busy;
            if (!square.valueLayer.IsAnimating()) square.state = SquareIdle;
            break;
        default:
            break;
        }
    }
    return busy;
}

// Handles hovering and the reveal of the tile values. Hovering by itself does not count as busy,
// so the rules are not held up by where the mouse rests.
int VideoSlotTrevasque::UpdateMoveTiles() {
    const VarnixPoint mouse = GetMousePosition();
    int busy = 0;
    for (int t = 0; t < TileCount; ++t) {
        TrevasqueMoveTile& tile = moveTiles_[t];
        for (VarnixMovingTexture* layer : {&tile.image, &tile.valueLayer}) {
            layer->Update();
            if (layer->IsAnimating()) ++busy;
        }
        const VarnixRect& r = tileRects_[t];
        const bool inside = IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height);
        switch (tile.state) {
        case TileIdle:
            if (!inside) break;
            tile.state = TileHovered;
            hoveredTile_ = t;
            tile.image.SetTexture(tileHoverImage_);
            PlayOwn(mouseOverSound_.get());
            break;
        case TileHovered:
            if (inside) break;
            tile.state = TileIdle;
            tile.image.SetTexture(tileImage_);
            hoveredTile_ = -1;
            break;
        // Both states wait for the value's animation and then become done. The tile still counts
        // as busy in the update that makes the change, so the rules see it finished one update
        // later.
        case TileChosen:
        case TileShown:
            ++busy;
            if (tile.valueLayer.IsAnimating()) break;
            tile.state = TileDone;
            break;
        default:
            break;
        }
    }
    return busy;
}

// Advances the piece's picture and, while its state is 1, its walk. Standing and walking loop over
// frames 0 to 25; a turn runs on through frame 29.
int VideoSlotTrevasque::UpdatePharaohPiece() {
    const uint32_t now = timeGetTime();
    TrevasquePharaohPiece& piece = pharaohPiece_;
    piece.layer.Update();
    int busy = piece.layer.IsAnimating() ? 1 : 0;
    if (now - piece.frameTime > FrameMs) {
        ++piece.frame;
        if (piece.turning) {
            ++busy;
            if (piece.frame > 29) {
                piece.turning = false;
                // The facing flips when the turn's last frame has been shown, and frame 0 follows
                // at once, so the mirrored picture continues from where the turn ended.
                piece.mirrored = !piece.mirrored;
                piece.frame = 0;
            }
        } else if (piece.frame > 25) {
            piece.frame = 0;
        }
        piece.frameTime = now;
    }
    piece.layer.SetTexture(pieceFrames_[std::clamp(piece.frame, 0, 29)]);
    piece.layer.SetFlipX(piece.mirrored);
    // Counted before the step is taken, so the update in which StepPiece ends the walk still
    // reports busy.
    if (piece.state == 1) {
        ++busy;
        StepPiece(now);
    }
    return busy;
}

// Moves each scarab along its waypoints by alternating turns and walks, and lets it fidget now and
// then at rest. Turning and walking hold up the rules; the resting and fidgeting states add
// nothing themselves.
int VideoSlotTrevasque::UpdateBoardScarabs() {
    const uint32_t now = timeGetTime();
    const bool insta = InstaBonus();
    int busy = 0;
    for (TrevasqueBoardScarab& s : boardScarabs_) {
        s.scarab.Update();
        if (s.scarab.IsAnimating()) ++busy;
        // The frame a scarab rests on is also the first of its fidget. Variant 0 plays 3 to 10,
        // eight frames or a little over half a second, and then returns to 3.
        const int restFrame = s.variant == 0 ? 3 : 11;
        auto walkFrames = [&s, now]() {
            if (now - s.time <= FrameMs) return;
            s.time = now;
            if (++s.frame > 3) s.frame = 0;
        };
        switch (s.state) {
        case ScarabResting:
            if (now - s.time > s.restMs) {
                s.state = ScarabFidgeting;
                s.frame = restFrame;
                s.time = now;
            }
            break;
        case ScarabFidgeting:
            if (now - s.time > FrameMs) {
                s.time = now;
                ++s.frame;
                if (s.frame > (s.variant == 0 ? 10 : 16)) {
                    s.frame = restFrame;
                    s.state = ScarabResting;
                }
            }
            break;
        case ScarabTurning:
            ++busy;
            walkFrames();
            if (s.scarab.IsRotating()) break;
            s.state = ScarabWalking;
            // The turn towards this waypoint is over, so the walk to it begins. If no waypoint is
            // left no move starts, and the walking state then brings the scarab to rest.
            if (s.waypointIndex < static_cast<int32_t>(s.waypoints.size())) {
                const VarnixPoint& to = s.waypoints[static_cast<size_t>(s.waypointIndex)];
                if (insta)
                    s.scarab.SetPositionToPoint(to);
                else
                    s.scarab.MoveToPointAtSpeed(to, ScarabSpeed);
            }
            break;
        case ScarabWalking:
            ++busy;
            walkFrames();
            if (s.scarab.IsMoving()) break;
            ++s.waypointIndex;
            if (s.waypointIndex < static_cast<int32_t>(s.waypoints.size())) {
                s.state = ScarabTurning;
                // Headings run parallel to the waypoints: entry 1 is the direction to face before
                // walking to waypoint 1. The list must be at least as long as the waypoints.
                const float heading = s.headings[static_cast<size_t>(s.waypointIndex)];
                if (insta)
                    s.scarab.SetRotation(heading);
                else
                    s.scarab.RotateFromTo(s.scarab.GetRotation(), heading, 83, 1);
                PlayOwn(scarabMoveSounds_[RandomUInt32() % 7].get());
            } else {
                s.state = ScarabResting;
                s.frame = restFrame;
                // While walking, this time paced the frames. Resetting it on arrival makes the
                // rest period count from now.
                s.time = now;
            }
            break;
        default:
            break;
        }
        s.scarab.SetTexture(scarabFrames_[std::clamp(s.frame, 0, 16)]);
    }
    return busy;
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotTrevasque::DrawExtraAnimations() {
    // Outside the bonus the base class draws its usual animations. During it just animation 40 is
    // drawn here, so the others do not show through the board.
    if (phase_ != featurePhases_.inGameBonus) {
        VideoSlotMachine::DrawExtraAnimations();
        return;
    }
    SpriteAnimation& logo = animations_[40];
    if (logo.GetFrameCount() <= 0) return;
    logo.Update();
    Varnix2DDrawOptions options;
    // The logo fades against the board: at a board alpha of 0.25 it is drawn at 0.75, and it is
    // gone once the board is opaque.
    options.alpha = std::clamp(1.0f - boardImage_.GetAlpha(), 0.0f, 1.0f);
    logo.DrawAtPoint(layout_.extraAnimationPoints[0], &options);
}

// The order of the calls is the stacking order: board and total first, then squares, tiles, the
// piece, the message, the scarabs and the dust on top.
void VideoSlotTrevasque::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
    boardImage_.Draw();
    if (bonusTotalText_) {
        bonusTotalText_->SetText(std::to_string(inGameBonusTotal_));
        Varnix2DDrawOptions options;
        options.alpha = boardImage_.GetAlpha();
        bonusTotalText_->Draw(&options);
    }
    for (TrevasqueBoardSquare& square : boardSquares_) {
        square.valueLayer.Draw();
        square.bustLayer.Draw();
        square.doubledLayer.Draw();
    }
    // The tile images are drawn before any of the values, because a value's box is much wider than
    // its tile and a neighbour's image could otherwise cover it.
    for (TrevasqueMoveTile& tile : moveTiles_)
        tile.image.Draw();
    for (TrevasqueMoveTile& tile : moveTiles_)
        tile.valueLayer.Draw();
    pharaohPiece_.layer.Draw();
    messageImage_.Draw();
    for (TrevasqueBoardScarab& scarab : boardScarabs_)
        scarab.scarab.Draw();
    dustLayer_.Draw();
    if (!ControlRegistry::IsCollecting() || InstaBonus()) return;
    // For the developers' check that every control is seen: the directions go on at a click
    // anywhere; each move tile takes a click while one is chosen; the ended bonus closes at a click
    // once its message shows.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (bonusState_ == BonusDirections) {
        ControlRegistry::Register(this, "Continue", wholeScreen, messageImage_.GetTextureName());
    } else if (bonusState_ == BonusChooseTile) {
        for (int t = 0; t < TileCount; ++t)
            ControlRegistry::Register(this, "Tile " + std::to_string(t + 1), tileRects_[t],
                                      moveTiles_[t].image.GetTextureName());
    } else if (bonusState_ == BonusEnded && !messageImage_.IsAnimating()) {
        ControlRegistry::Register(this, "Continue", wholeScreen, messageImage_.GetTextureName());
    }
}
