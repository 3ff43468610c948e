// VideoSlotTrevasque: the board bonus's rules and its states. The player picks one of three tiles,
// the pharaoh piece walks that many squares clockwise and collects a fresh square; a square it
// has left is marked, and landing on a marked square without a scarab ends the bonus.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotTrevasqueTables;

// Entering a state also restarts stateTimer_, so the 1000 ms and 500 ms waits in StepBonusState
// count from the moment of the change. Set the state through here rather than by writing
// bonusState_ alone, or a wait would be measured from an older state.
void VideoSlotTrevasque::SetBonusState(int32_t state) {
    bonusState_ = state;
    stateTimer_ = timeGetTime();
}

// Puts the rules' data back to a fresh board first, then fades in the board and the directions.
// The tiles dealt here stay inactive and their numbers are never played: leaving the directions
// calls ResetMoveTiles, which deals again.
void VideoSlotTrevasque::StartInGameBonus() {
    SetBonusState(BonusDirections);
    inGameBonusTotal_ = 0;
    hoveredTile_ = -1;
    chosenMoves_ = 0;
    bonusOwed_ = 1;
    // Cleared together with setting bonusOwed_, so that SettleBoardBonus acts once more for this
    // new bonus.
    bonusSettled_ = 0;
    ResetBoardSquares();
    DealMoveTiles();
    ResetPharaohPiece();
    PlaceBoardScarabs();
    boardImage_.SetTexture(boardImageName_);
    boardImage_.SetPositionToPoint(PixelToScreen(VarnixPoint{516.0f, 300.0f}));
    boardImage_.FadeFromTo(0.0f, 1.0f, 750);
    messageImage_.StopEffects();
    messageImage_.SetTexture(directionsImage_);
    messageImage_.SetPositionToPoint(PixelToScreen(VarnixPoint{515.5f, 288.5f}));
    messageImage_.FadeFromTo(0.0f, 1.0f, 750);
    dustLayer_.SetBinkVideo(scarabDustMovie_.get());
    dustLayer_.SetPosition(0.0f, 0.0f);
    dustLayer_.SetAlpha(0.0f);
    if (bonusMusic_) bonusMusic_->FadeIn(1000, 100, FadeInPlayLooped);
    if (developerMode_) Platform::LogLine("Dev Mode: Trevasque board bonus started");
}

void VideoSlotTrevasque::ResetBoardSquares() {
    for (int i = 0; i < SquareCount; ++i) {
        TrevasqueBoardSquare& square = boardSquares_[i];
        square.state = SquareIdle;
        // Squares rise in even steps of twice the line bet: with 5 credits a line, square 0 is
        // worth 10, square 1 is worth 20 and square 11 is worth 120. The cast comes before the
        // multiplications so that they are done in 64 bits.
        square.value = static_cast<int64_t>(betPerLine_) * 2 * (i + 1);
        square.visited = false;
        square.scarabDouble = false;
        if (squareTexts_[i]) {
            squareTexts_[i]->SetFont(bonusFonts_[1].get());
            squareTexts_[i]->SetText(std::to_string(square.value));
            square.valueLayer.SetTextArea(squareTexts_[i].get());
        }
        // The three layers lie on top of each other at the square's centre, and alpha decides
        // which is seen. Their effects are stopped first because closing an earlier bonus started
        // fades on them, which would otherwise compete with the alphas set below.
        for (VarnixMovingTexture* layer : {&square.valueLayer, &square.doubledLayer, &square.bustLayer}) {
            layer->StopEffects();
            layer->SetPositionToPoint(squareCentres_[i]);
        }
        square.valueLayer.SetAlpha(1.0f);
        square.valueLayer.SetScale(1.0f);
        // All the squares show the same movie object, so playing it for one square restarts it for
        // any other square whose doubled layer is still visible.
        square.doubledLayer.SetBinkVideo(doubledMovie_.get());
        square.doubledLayer.SetAlpha(0.0f);
        square.bustLayer.SetTexture(bustImage_);
        square.bustLayer.SetAlpha(0.0f);
    }
}

void VideoSlotTrevasque::DealMoveTiles() {
    for (int t = 0; t < TileCount; ++t) {
        TrevasqueMoveTile& tile = moveTiles_[t];
        tile.state = TileInactive;
        // Gives 1 to 5 moves, drawn for each tile on its own, so two tiles may carry the same
        // number. It is never 0, so a chosen tile always gives the piece a path.
        tile.moves = static_cast<int32_t>(RandomUInt32() % 5 + 1);
        const VarnixRect& r = tileRects_[t];
        const VarnixPoint centre{r.x + r.width / 2, r.y + r.height / 2};
        tile.image.StopEffects();
        tile.image.SetTexture(tileImage_);
        tile.image.SetPositionToPoint(centre);
        tile.image.SetAlpha(1.0f);
        if (tileTexts_[t]) {
            tileTexts_[t]->SetFont(bonusFonts_[0].get());
            tileTexts_[t]->SetText(std::to_string(tile.moves));
            tile.valueLayer.SetTextArea(tileTexts_[t].get());
        }
        tile.valueLayer.StopEffects();
        tile.valueLayer.SetPositionToPoint(centre);
        // The number is already fixed but stays invisible until RevealMoveTile fades it in.
        tile.valueLayer.SetAlpha(0.0f);
    }
}

// Prepares a new turn. The idle state has to be set after the deal, because DealMoveTiles leaves
// every tile inactive.
void VideoSlotTrevasque::ResetMoveTiles() {
    hoveredTile_ = -1;
    chosenMoves_ = 0;
    DealMoveTiles();
    for (TrevasqueMoveTile& tile : moveTiles_)
        tile.state = TileIdle;
}

// Square 0 with 0 laps is the state of a piece that has not moved yet. StartPharaohMove and
// StepPiece both test for it, so that the start is neither marked as left nor counted as a
// finished lap.
void VideoSlotTrevasque::ResetPharaohPiece() {
    TrevasquePharaohPiece& piece = pharaohPiece_;
    piece.state = 0;
    piece.square = 0;
    piece.laps = 0;
    piece.path.clear();
    piece.steps = 0;
    piece.frame = 0;
    piece.frameTime = timeGetTime();
    piece.turning = false;
    piece.mirrored = false;
    piece.landedOnScarab = false;
    piece.layer.StopEffects();
    piece.layer.SetTexture(pieceFrames_[0]);
    piece.layer.SetFlipX(false);
    piece.layer.SetPositionToPoint(SquarePoint(0));
    piece.layer.SetAlpha(1.0f);
}

// Reads the trigger again from the best Bonus line and places one scarab fewer than its run: a run
// of 3 gives 2 scarabs, a run of 5 gives 4. Each scarab gets a square of its own.
void VideoSlotTrevasque::PlaceBoardScarabs() {
    const int line = FindBestLine(T::SymbolBonus, false);
    const int run = CountLineRun(T::SymbolBonus, line, false);
    boardScarabs_.clear();
    const uint32_t now = timeGetTime();
    for (int k = 0; k < run - 1; ++k) {
        TrevasqueBoardScarab scarab;
        // Draws again until the square is free. This ends because the scarabs are far fewer than
        // the 12 squares.
        for (;;) {
            scarab.square = static_cast<int32_t>(RandomUInt32() % SquareCount);
            if (std::none_of(boardScarabs_.begin(), boardScarabs_.end(),
                             [&scarab](const TrevasqueBoardScarab& s) { return s.square == scarab.square; }))
                break;
        }
        scarab.variant = static_cast<int32_t>(RandomUInt32() & 1);
        // A rest of 2000 to 2999 ms, drawn for each scarab so that they don't all stir together.
        scarab.restMs = RandomUInt32() % 1000 + 2000;
        scarab.state = ScarabResting;
        scarab.waypointIndex = 0;
        scarab.frame = 0;
        scarab.time = now;
        scarab.scarab.SetTexture(scarabFrames_[0]);
        scarab.scarab.SetPositionToPoint(ScarabPoint(scarab.square));
        scarab.scarab.SetRotation(static_cast<float>(RandomFraction() * 360.0));
        boardScarabs_.push_back(scarab);
    }
}

bool VideoSlotTrevasque::IsScarabOnSquare(int square) const {
    return std::any_of(boardScarabs_.begin(), boardScarabs_.end(),
                       [square](const TrevasqueBoardScarab& s) { return s.square == square; });
}

// A static function with a void pointer, so it can serve as a plain callback. The context must
// have been passed as a VideoSlotTrevasque pointer, since a cast from void does not adjust for a
// base class.
void VideoSlotTrevasque::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotTrevasque*>(context)->OnBonusClick(event);
}

// Acts on the release of the left button and only in the three states that wait for the player; in
// the others a click has no effect. StepBonusState sends made-up releases through here too, so the
// insta-spin and leaving follow the same transitions as a real click.
void VideoSlotTrevasque::OnBonusClick(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || phase_ != featurePhases_.inGameBonus) return;
    switch (bonusState_) {
    case BonusDirections:
        SetBonusState(BonusChooseTile);
        ShowSelectMessage();
        ResetMoveTiles();
        break;
    case BonusChooseTile: {
        const VarnixPoint mouse = GetMousePosition();
        for (int t = 0; t < TileCount; ++t) {
            const VarnixRect& r = tileRects_[t];
            if (!IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) continue;
            // Must be set before RevealMoveTile, which compares its tile with hoveredTile_ to
            // decide between the chosen look and the plain one. StepBonusState uses it later to
            // know which two tiles are still to be revealed.
            hoveredTile_ = t;
            messageImage_.FadeFromTo(messageImage_.GetAlpha(), 0.0f, 500);
            ChooseMoveTile(t);
            SetBonusState(BonusTileChosen);
            RevealMoveTile(t);
            for (int o = 0; o < TileCount; ++o)
                if (o != t) moveTiles_[o].state = TileInactive;
            return;
        }
        break;
    }
    case BonusEnded:
        // The end message has to finish its fade before a click can close the screen, so a hasty
        // click does not skip it. Leaving does not wait.
        if (messageImage_.IsAnimating() && !playingAtOnce_) break;
        SetBonusState(BonusClosing);
        if (bonusMusic_) bonusMusic_->FadeOut(1000, 100, FadeEndStop);
        // Every fade of the closing lasts the same 750 ms, because BonusClosing watches the board
        // image alone to know when the screen is gone. A longer fade on another layer would be cut
        // off.
        boardImage_.FadeFromTo(boardImage_.GetAlpha(), 0.0f, 750);
        messageImage_.FadeFromTo(messageImage_.GetAlpha(), 0.0f, 750);
        dustLayer_.FadeFromTo(dustLayer_.GetAlpha(), 0.0f, 750);
        pharaohPiece_.layer.FadeFromTo(pharaohPiece_.layer.GetAlpha(), 0.0f, 750);
        for (TrevasqueBoardSquare& square : boardSquares_)
            for (VarnixMovingTexture* layer : {&square.valueLayer, &square.doubledLayer, &square.bustLayer})
                layer->FadeFromTo(layer->GetAlpha(), 0.0f, 750);
        for (TrevasqueMoveTile& tile : moveTiles_)
            for (VarnixMovingTexture* layer : {&tile.image, &tile.valueLayer})
                layer->FadeFromTo(layer->GetAlpha(), 0.0f, 750);
        for (TrevasqueBoardScarab& scarab : boardScarabs_)
            scarab.scarab.FadeFromTo(scarab.scarab.GetAlpha(), 0.0f, 750);
        break;
    default:
        break;
    }
}

// A tile outside the range leaves the earlier choice as it is. The insta-spin calls this without
// RevealMoveTile, so the moves must be taken here and not in the reveal.
void VideoSlotTrevasque::ChooseMoveTile(int tile) {
    if (tile >= 0 && tile < TileCount) chosenMoves_ = moveTiles_[tile].moves;
}

// Called first for the chosen tile and, once that one has been shown, for the other two. Only the
// chosen tile gets its own font and a sound.
void VideoSlotTrevasque::RevealMoveTile(int tile) {
    if (tile < 0 || tile >= TileCount) return;
    TrevasqueMoveTile& t = moveTiles_[tile];
    const bool chosen = tile == hoveredTile_;
    t.state = chosen ? TileChosen : TileShown;
    if (tileTexts_[tile]) tileTexts_[tile]->SetFont(bonusFonts_[chosen ? 2 : 0].get());
    if (chosen) PlayMovesSound(t.moves);
    t.valueLayer.FadeFromTo(0.0f, 1.0f, 500);
}

// Picks the sound by the choice's size against the best tile on offer. With tiles of 2, 4 and 5,
// choosing 5 gives index 2, 4 gives 1.6 and so 1, and 2 gives 0.8 and so 0. Starting largest at 1
// keeps the division away from zero.
void VideoSlotTrevasque::PlayMovesSound(int moves) {
    int largest = 1;
    for (const TrevasqueMoveTile& tile : moveTiles_)
        largest = std::max(largest, tile.moves);
    const int index = std::clamp(static_cast<int>(static_cast<double>(moves) / largest * 2.0), 0, 2);
    PlayOwn(movesSounds_[index].get());
}

// The same scaling over five sounds, against the dearest square now on the board: 120 of 120 gives
// index 4, 60 gives 2 and 10 gives 0.
void VideoSlotTrevasque::PlayCreditsSound(int64_t value) {
    int64_t largest = 1;
    for (const TrevasqueBoardSquare& square : boardSquares_)
        largest = std::max(largest, square.value);
    const int index = std::clamp(static_cast<int>(static_cast<double>(value) / largest * 4.0), 0, 4);
    PlayOwn(creditsSounds_[index].get());
}

// A square is marked when the piece leaves it, not when it lands, so that the landing can still be
// judged as fresh or already left. Two departures leave no mark: the very first one from the
// start, and one from a square where a scarab was met, which uses up landedOnScarab.
void VideoSlotTrevasque::StartPharaohMove() {
    TrevasquePharaohPiece& piece = pharaohPiece_;
    const int s = piece.square;
    if (!(s == 0 && piece.laps == 0)) {
        if (piece.landedOnScarab)
            piece.landedOnScarab = false;
        else
            MarkSquareVisited(s);
    }
    piece.state = 1;
    piece.path.clear();
    // The path wraps round the board: from square 10 with 4 moves it is 11, 0, 1, 2.
    for (int k = 1; k <= chosenMoves_; ++k)
        piece.path.push_back((s + k) % SquareCount);
    piece.steps = 0;
    PlayOwn(pharaohMoveSound_.get());
    // Starts the first hop at once. For the insta-spin this one call walks the whole path and ends
    // the move.
    StepPiece(timeGetTime());
}

void VideoSlotTrevasque::MarkSquareVisited(int square) {
    TrevasqueBoardSquare& s = boardSquares_[square];
    s.visited = true;
    s.bustLayer.FadeFromTo(s.bustLayer.GetAlpha(), 1.0f, 250);
}

// Sets a flag and leaves the value alone: CollectSquare pays twice for this landing only, and
// ClearDoubledSquares removes the flag before the next choice. The lap doubling is separate from
// it.
void VideoSlotTrevasque::MarkSquareDoubled(int square) {
    TrevasqueBoardSquare& s = boardSquares_[square];
    s.scarabDouble = true;
    s.doubledLayer.SetAlpha(1.0f);
    if (doubledMovie_) {
        doubledMovie_->ShowFrame(0);
        doubledMovie_->Play(false);
    }
}

void VideoSlotTrevasque::ClearDoubledSquares() {
    for (TrevasqueBoardSquare& s : boardSquares_) {
        if (!s.scarabDouble) continue;
        s.scarabDouble = false;
        s.doubledLayer.FadeFromTo(s.doubledLayer.GetAlpha(), 0.0f, 250);
    }
}

// Only marks the squares as pending, with their starts 350 ms apart: square 0 begins at once,
// square 11 after 3850 ms. No value changes here.
void VideoSlotTrevasque::StartLapDoubling() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < SquareCount; ++i) {
        TrevasqueBoardSquare& s = boardSquares_[i];
        s.state = SquareDoublePending;
        s.doubleStart = now;
        s.doubleDelay = 350u * static_cast<uint32_t>(i);
    }
}

// A square of 40 with a scarab on it adds 80. The sound follows the plain value, not the doubled
// one.
void VideoSlotTrevasque::CollectSquare(int square) {
    const TrevasqueBoardSquare& s = boardSquares_[square];
    PlayCreditsSound(s.value);
    const int64_t collected = s.scarabDouble ? 2 * s.value : s.value;
    inGameBonusTotal_ = std::min(inGameBonusTotal_ + collected, MaxBoardCredits);
}

// Each scarab's square becomes its destination at once, before it is seen to move, so
// IsScarabOnSquare answers for the new places from here on. The landing must therefore be judged
// and collected before this call. Destinations differ from each other, but a scarab may draw its
// old square again.
void VideoSlotTrevasque::MoveBoardScarabs() {
    std::vector<int32_t> taken;
    for (TrevasqueBoardScarab& scarab : boardScarabs_) {
        int32_t square;
        do {
            square = static_cast<int32_t>(RandomUInt32() % SquareCount);
        } while (std::find(taken.begin(), taken.end(), square) != taken.end());
        taken.push_back(square);
        scarab.square = square;
        // Between 2 and 5 legs, the last of them to the new square, so 1 to 4 random points lie in
        // between. The insta-spin goes straight there in one leg.
        int count = static_cast<int>(RandomUInt32() & 3) + 2;
        if (InstaBonus()) count = 1;
        scarab.waypoints.clear();
        for (int w = 0; w + 1 < count; ++w) {
            VarnixPoint p{};
            // Draws points over the whole screen until one falls on the board, so boardArea_ must
            // already be laid out with a real area on the screen.
            do {
                p.x = static_cast<float>(RandomFraction());
                p.y = static_cast<float>(RandomFraction());
            } while (!IsPointInRect(p.x, p.y, boardArea_.x, boardArea_.y, boardArea_.width, boardArea_.height));
            scarab.waypoints.push_back(p);
        }
        scarab.waypoints.push_back(ScarabPoint(square));
        scarab.headings.clear();
        // One heading for each waypoint, under the same index, measured from the end of the leg
        // before it. The first leg starts where the scarab is drawn now.
        VarnixPoint from{scarab.scarab.x, scarab.scarab.y};
        for (const VarnixPoint& to : scarab.waypoints) {
            scarab.headings.push_back(GetHeadingDegrees(from.x, from.y, to.x, to.y));
            from = to;
        }
        scarab.state = ScarabTurning;
        scarab.waypointIndex = 0;
        if (InstaBonus())
            scarab.scarab.SetRotation(scarab.headings[0]);
        else
            scarab.scarab.RotateFromTo(scarab.scarab.GetRotation(), scarab.headings[0], 100, 1);
        PlayOwn(scarabMoveSounds_[RandomUInt32() % 7].get());
    }
}

// Moves the piece on whenever its last hop has ended. The field steps counts hops started, so
// path[steps - 1] is the square just reached. A normal call starts one hop or ends the move; the
// insta-spin loops until EndOfMove sets the state to 0.
void VideoSlotTrevasque::StepPiece(uint32_t now) {
    TrevasquePharaohPiece& piece = pharaohPiece_;
    // At once (the insta-spin, or leaving), a hop under way ends on its square: the piece goes on
    // from there as the insta-spin's hops do.
    if (InstaBonus() && piece.state == 1 && piece.steps > 0 && piece.layer.IsMoving())
        piece.layer.SetPositionToPoint(SquarePoint(piece.path[static_cast<size_t>(piece.steps - 1)]));
    while (piece.state == 1 && !piece.layer.IsMoving()) {
        if (piece.steps > 0) piece.square = piece.path[static_cast<size_t>(piece.steps - 1)];
        if (piece.steps < static_cast<int32_t>(piece.path.size())) {
            // The piece changes direction as it leaves square 4 or 10. If a move ends on one of
            // them, the turn waits for the start of the next move.
            if (piece.square == 4 || piece.square == 10) {
                if (InstaBonus()) {
                    // The turn at once: the piece faces the other way.
                    piece.mirrored = !piece.mirrored;
                    piece.frame = 0;
                } else {
                    piece.turning = true;
                    piece.frame = 26;
                    piece.frameTime = now;
                }
            }
            // Laps are counted on leaving square 0. The first departure takes laps from 0 to 1
            // without doubling; the next one finds 1 and doubles the board. A piece that lands
            // exactly on 0 therefore collects the old value, and the doubling starts with its next
            // move.
            if (piece.square == 0) {
                if (piece.laps > 0) StartLapDoubling();
                ++piece.laps;
            }
            const VarnixPoint next = SquarePoint(piece.path[static_cast<size_t>(piece.steps)]);
            if (InstaBonus())
                piece.layer.SetPositionToPoint(next);
            else
                piece.layer.MoveToPointAtSpeed(next, PieceSpeed);
            ++piece.steps;
        } else {
            EndOfMove();
        }
        if (!InstaBonus()) break;
    }
}

// State 0 tells StepBonusState that the landing can be judged. On a scarab, the doubled flag has
// to be set here, before CollectSquare reads it, and landedOnScarab is kept for the next
// departure.
void VideoSlotTrevasque::EndOfMove() {
    TrevasquePharaohPiece& piece = pharaohPiece_;
    piece.state = 0;
    piece.path.clear();
    piece.steps = 0;
    if (!IsScarabOnSquare(piece.square)) return;
    piece.landedOnScarab = true;
    MarkSquareDoubled(piece.square);
    PlayOwn(scarabLandSound_.get());
    dustLayer_.SetPositionToPoint(SquarePoint(piece.square));
    dustLayer_.SetAlpha(1.0f);
    if (scarabDustMovie_) {
        scarabDustMovie_->ShowFrame(0);
        scarabDustMovie_->Play(false);
    }
}

void VideoSlotTrevasque::UpdateInGameBonusScreen() {
    const uint32_t now = timeGetTime();
    boardImage_.Update();
    messageImage_.Update();
    dustLayer_.Update();
    if (doubledMovie_) doubledMovie_->Update();
    if (scarabDustMovie_) scarabDustMovie_->Update();
    const int squaresBusy = UpdateBoardSquares();
    const int tilesBusy = UpdateMoveTiles();
    const int scarabsBusy = UpdateBoardScarabs();
    const int pieceBusy = UpdatePharaohPiece();
    // Leaving reports nothing as busy, so no animation holds up the states.
    if (playingAtOnce_)
        StepBonusState(now, 0, 0, 0, 0);
    else
        StepBonusState(now, squaresBusy, tilesBusy, scarabsBusy, pieceBusy);
}

// Returns false when no board bonus is on screen. Otherwise it runs the screen's own update in a
// tight loop; a turn takes three passes (choose, judge the landing, move the scarabs), and the
// step limit bounds the loop.
bool VideoSlotTrevasque::PlayOwedFeatureAtOnce() {
    if (phase_ != featurePhases_.inGameBonus || bonusState_ == BonusOff) return false;
    playingAtOnce_ = true;
    for (int step = 0; step < 4096 && phase_ == featurePhases_.inGameBonus && bonusState_ != BonusOff; ++step)
        UpdateInGameBonusScreen();
    playingAtOnce_ = false;
    return true;
}

// Runs one state per call. A turn goes from choosing through the chosen tile, the other tiles and
// the walk to the scarabs, then back to choosing; a bust leads to the end message, the closing and
// off. The insta-spin skips both tile states.
void VideoSlotTrevasque::StepBonusState(uint32_t now, int squaresBusy, int tilesBusy, int scarabsBusy, int pieceBusy) {
    const bool insta = InstaBonus();
    switch (bonusState_) {
    case BonusDirections:
        if (insta) {
            GUIEvent click{};
            click.eventCode = GUIEventLeftReleased;
            OnBonusClick(click);
        }
        break;
    case BonusChooseTile:
        if (insta) {
            ChooseMoveTile(0);
            SetBonusState(BonusPharaohMoving);
            StartPharaohMove();
        }
        break;
    case BonusTileChosen:
        if (tilesBusy > 0) {
            // Holding the timer at now while the tiles fade makes the pause count from the end of
            // the fade, not from the click.
            stateTimer_ = now;
        } else if (insta || now - stateTimer_ > 1000) {
            SetBonusState(BonusTilesShown);
            for (int t = 0; t < TileCount; ++t)
                if (t != hoveredTile_) RevealMoveTile(t);
        }
        break;
    case BonusTilesShown:
        if (tilesBusy > 0) {
            stateTimer_ = now;
        } else if (insta || now - stateTimer_ > 500) {
            SetBonusState(BonusPharaohMoving);
            StartPharaohMove();
        }
        break;
    case BonusPharaohMoving: {
        // The piece's own state is checked besides the counts, because leaving passes the counts
        // as 0 and the walk must still be over before the square is judged.
        if (pieceBusy > 0 || squaresBusy > 0 || tilesBusy > 0 || pharaohPiece_.state != 0) break;
        const int s = pharaohPiece_.square;
        for (TrevasqueMoveTile& tile : moveTiles_)
            for (VarnixMovingTexture* layer : {&tile.image, &tile.valueLayer})
                layer->FadeFromTo(layer->GetAlpha(), 0.0f, 500);
        // A scarab saves even a square already left, and that square then pays again, doubled.
        if (boardSquares_[s].visited && !IsScarabOnSquare(s)) {
            SetBonusState(BonusEnded);
            PlayOwn(bustSound_.get());
            messageImage_.StopEffects();
            messageImage_.SetTexture(endImage_);
            messageImage_.SetPositionToPoint(PixelToScreen(VarnixPoint{507.5f, 285.0f}));
            messageImage_.FadeFromTo(messageImage_.GetAlpha(), 1.0f, 750);
        } else {
            CollectSquare(s);
            SetBonusState(BonusScarabsMoving);
            messageImage_.StopEffects();
            messageImage_.SetTexture(scarabsMovingImage_);
            messageImage_.SetPositionToPoint(PixelToScreen(VarnixPoint{511.5f, 286.5f}));
            messageImage_.FadeFromTo(messageImage_.GetAlpha(), 1.0f, 750);
            MoveBoardScarabs();
        }
        break;
    }
    case BonusScarabsMoving:
        if (scarabsBusy > 0) break;
        SetBonusState(BonusChooseTile);
        ClearDoubledSquares();
        ShowSelectMessage();
        ResetMoveTiles();
        break;
    case BonusEnded:
        if (insta && (!messageImage_.IsAnimating() || playingAtOnce_)) {
            GUIEvent click{};
            click.eventCode = GUIEventLeftReleased;
            OnBonusClick(click);
        }
        break;
    case BonusClosing:
        if (boardImage_.IsAnimating() && !playingAtOnce_) break;
        SetBonusState(BonusOff);
        // The total must carry the rings' multiplier before the engine is told that the screen has
        // ended.
        SettleBoardBonus();
        if (developerMode_)
            Platform::LogLine("Dev Mode: Trevasque board bonus paid " + std::to_string(inGameBonusTotal_));
        EndInGameBonusScreen();
        break;
    default:
        break;
    }
}

// The guard matters because the total is multiplied in place: 500 with two rings becomes 2000, and
// a second pass would make it 8000. The multiplier is read along the triggering run, so a run of 3
// takes in the rings of reels 2 and 3 only.
void VideoSlotTrevasque::SettleBoardBonus() {
    if (bonusSettled_) return;
    bonusSettled_ = 1;
    const int line = FindBestLine(T::SymbolBonus, false);
    inGameBonusTotal_ *= RingMultiplierOnLine(line, CountLineRun(T::SymbolBonus, line, false));
    RecordBonusStats();
}
