// The prize vault's dice board game: entering and leaving it, its states, the walk of the piece,
// the squares, the cards, the payouts, the map pieces and the Tomb.
#include "progress/PrizeVaultClass.h"

#include "app/PlayerRoster.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <limits>

namespace T = PrizeVaultTables;

namespace {

constexpr int FullVolume = 100;
constexpr uint32_t FadeMs = 250;
constexpr uint32_t TombFadeMs = 300;
constexpr uint32_t CardScaleMs = 600;
constexpr uint32_t CardTakeMs = 1000;
constexpr uint32_t HeldCardMoveMs = 600;
constexpr uint32_t PayoutFadeMs = 1200;
constexpr uint32_t PayoutMoveMs = 600;
constexpr uint32_t PayoutShrinkMs = 500;
constexpr float PayoutFadeTo = 12.0f; // drawn clamped to 1: the amount shows at once and stays
// A collected piece first shows on the message's map, this far from its resting place on the board.
constexpr VarnixPoint MapPieceMessageOffset{4.0f, -87.0f};

// Used for log lines only. The table is indexed by the enum's value, so its order must follow
// BoardSquareKind up to SquareVIPPoints; a value outside that range gives "?" instead of reading
// past the table.
const char* SquareName(BoardSquareKind kind) {
    static constexpr const char* Names[] = {"top",       "go to the Tomb", "advance to the top", "roll again",
                                            "draw card", "Dream World",    "Real World",         "VIP points"};
    return kind >= 0 && kind <= SquareVIPPoints ? Names[kind] : "?";
}

// StepPayout asks this before multiplying, so the amount is changed only by the three cards whose
// value is a factor.
bool IsMultiplier(MiniGameCardKind kind) {
    return kind == CardTimesTwo || kind == CardTimesThree || kind == CardTimesFive;
}

} // namespace

// The result is an index into per-map tables. A location without a map gives -1, so callers must
// test for a negative value before indexing with it.
int PrizeVaultClass::CurrentMapIndex() const {
    return location_ < T::MapLocationCount ? location_ : -1;
}

// --- entering and leaving --------------------------------------------------------------------------------

void PrizeVaultClass::EnterMiniGame() {
    if (miniGameMusic_) miniGameMusic_->PlayLooped(FullVolume);
    if (miniGameAmbience_) miniGameAmbience_->PlayLooped(FullVolume);
    MiniGameState state = MiniGameWaitRoll;
    if (inTomb_) {
        trapped_.SetAlpha(1.0f);
        gamePiece_.SetAlpha(0.0f);
        tombLabel_.SetAlpha(0.0f);
        state = MiniGameInTomb;
    } else {
        trapped_.SetAlpha(0.0f);
        gamePiece_.SetAlpha(1.0f);
        tombLabel_.SetAlpha(1.0f);
        // Checked afresh on every entry: a player who leaves the board without rolling, still on
        // square 0 with no pieces, gets the intro again.
        if (location_ == LocationPyramids && GetMapPieces(LocationPyramids) == 0 && position_ == 0) {
            state = MiniGameIntro; // the very first game
            PlayEffect(T::MiniGameOpenSound);
        }
    }
    PlaceMapPiecesOnBoard();
    if (miniGamePalettes_[MiniGameInTomb]) miniGamePalettes_[MiniGameInTomb]->SetVisible(inTomb_);
    gamePiece_.SetPositionToPoint(squares_[static_cast<size_t>(position_)].centre);
    // The room's movie stands still while the board is up; LeaveMiniGame starts it again.
    if (VarnixBinkVideo* room = roomBackground_.GetBinkVideo()) room->Stop();
    if (cloudsMovie_) cloudsMovie_->Play(true);
    view_ = VaultViewMiniGame;
    mainGroup_->SetInputEnabled(false);
    miniGamePanel_->SetVisible(true);
    // Has to come before EnterMiniGameState. Entering the Tomb state opens a board message, which
    // turns this panel's input off; enabling the panel afterwards would make the board clickable
    // under the message.
    miniGamePanel_->SetInputEnabled(true);
    EnterMiniGameState(state);
    Platform::LogLine("Prize vault: board game entered on square " + std::to_string(position_) +
                      (inTomb_ ? " (in the Tomb)" : ""));
}

void PrizeVaultClass::LeaveMiniGame() {
    if (cloudsMovie_) cloudsMovie_->Stop();
    if (VarnixBinkVideo* room = roomBackground_.GetBinkVideo()) room->Play(true);
    PlayRoomSounds();
    // Leaving with the first map finished announces the next location. In that case the room's
    // input is not enabled here, because the message is in front of it.
    if (location_ == LocationPyramids && GetMapPieces(LocationPyramids) >= MapPieceCount) {
        ShowMessage(T::NewLocationPopup, T::NextLocationMessagePoint, VaultViewRoom);
    } else {
        view_ = VaultViewRoom;
        mainGroup_->SetInputEnabled(true);
    }
    // The board is closed to the player once the current map is full. LocationTomb is tested
    // first, so GetMapPieces is not asked about it here.
    if (toMiniGameButton_ && (location_ == LocationTomb || GetMapPieces(location_) >= MapPieceCount))
        toMiniGameButton_->SetStates(false, false, false);
    miniGamePanel_->SetInputEnabled(false);
    miniGamePanel_->SetVisible(false);
    PlaceMapPiecesInRoom();
    SaveProgress();
    Platform::LogLine("Prize vault: board game left on square " + std::to_string(position_));
}

// --- states --------------------------------------------------------------------------------------------------

VarnixButtonPalette* PrizeVaultClass::GetMiniGamePalette(int state) const {
    if (state < 0 || state >= MiniGameStateCount) return nullptr;
    return miniGamePalettes_[static_cast<size_t>(state)].get();
}

// Does the one-time work of a state: sounds, movies, pictures and the values the state needs.
// UpdateMiniGame then watches for its end. The state is stored before the switch, so the code
// below already runs in the new state.
void PrizeVaultClass::EnterMiniGameState(MiniGameState state) {
    // Old palette off before new palette on: when a state is entered again from itself, both are
    // the same palette and it must end up enabled.
    if (VarnixButtonPalette* old = GetMiniGamePalette(miniGameState_)) old->SetInputEnabled(false);
    if (VarnixButtonPalette* next = GetMiniGamePalette(state)) next->SetInputEnabled(true);
    miniGameState_ = state;
    const uint32_t now = timeGetTime();

    switch (state) {
    case MiniGameRolling: {
        // The remainder runs from 0 to DieFaces - 1, so adding 1 gives a face. A remainder of 3,
        // for example, is a roll of 4, plays RollDice4.ogg and uses the movie at index 3.
        const int die = static_cast<int>(RandomUInt32() % T::DieFaces) + 1;
        lastDie_ = die;
        // Set when the die is cast, not when the piece sets off, so that PlayOutTurn can finish
        // the walk even if the die is still rolling.
        movesLeft_ = die;
        PlayMiniGameEffect("RollDice" + std::to_string(die) + ".ogg");
        VarnixBinkVideo* movie = dieMovies_[static_cast<size_t>(die - 1)].get();
        if (movie) {
            movie->Stop();
            movie->Play(false);
        }
        diePicture_.SetBinkVideo(movie);
        Platform::LogLine("Prize vault: rolled " + std::to_string(die) + " from square " + std::to_string(position_) +
                          ", " + std::to_string(GetDiceRolls()) + " dice rolls left");
        break;
    }
    case MiniGameMoving:
        // A piece that starts its walk on the top, where an earlier turn may have left it, must
        // not collect a piece for standing there. Callers that do want the check must clear the
        // flag after entering this state, not before.
        skipTopCheck_ = true;
        break;
    case MiniGameFlipCard:
        PlayMiniGameEffect("FlipCard.ogg");
        if (cardFlipMovie_) {
            cardFlipMovie_->Stop();
            cardFlipMovie_->Play(false);
        }
        break;
    case MiniGameShowCard: {
        PlayMiniGameEffect("DrawCard.ogg");
        int32_t kind = 0;
        int32_t value = 0;
        DrawCardOutcome(kind, value);
        auto card = MakeCard(static_cast<MiniGameCardKind>(kind), value);
        // Only the two walking cards get their value as text; the other kinds are told apart by
        // image alone.
        if (kind == CardMoveForward || kind == CardMoveBack) card->text->SetText(std::to_string(value));
        card->image.SetTexture(cardImages_[static_cast<size_t>(kind)]);
        currentCard_ = std::move(card);
        // Starts the CardShowMs wait after which UpdateMiniGame lets the card act.
        stateTime_ = now;
        Platform::LogLine("Prize vault: drew card " + std::to_string(kind) + " (value " + std::to_string(value) + ")");
        break;
    }
    case MiniGameInTomb:
        PlayMiniGameEffect("GoToTomb.ogg");
        // Set here rather than by the callers, so that Land's save, which follows, already records
        // the player as trapped.
        inTomb_ = true;
        if (VarnixButtonPalette* tomb = GetMiniGamePalette(MiniGameInTomb)) tomb->SetVisible(true);
        if (holdsLeaveTombCard_ && useCardButton_) useCardButton_->SetActive(true);
        gamePiece_.FadeFromTo(gamePiece_.GetAlpha(), 0.0f, TombFadeMs);
        tombLabel_.FadeFromTo(tombLabel_.GetAlpha(), 0.0f, TombFadeMs);
        trapped_.FadeFromTo(trapped_.GetAlpha(), 1.0f, TombFadeMs);
        ShowBoardMessage(T::TombPopup);
        break;
    case MiniGamePayout: {
        PlayRandomEffect("Credits");
        const BoardSquare& square = squares_[static_cast<size_t>(position_)];
        // Amount, kind and the owed flag are noted before any animation starts, so the payout is
        // known in full even if the screen never gets to the end of it.
        payAmount_ = square.amount;
        payoutKind_ = square.kind;
        payoutOwed_ = true;
        const int font = square.kind == SquareDreamWorld  ? T::FontDreamWorldSquare
                         : square.kind == SquareRealWorld ? T::FontRealWorldSquare
                                                          : T::FontVIPSquare;
        if (payoutText_) {
            payoutText_->SetFont(fonts_[static_cast<size_t>(font)].get());
            payoutText_->SetText(std::to_string(payAmount_));
        }
        payoutPlate_.SetTexture(square.kind == SquareDreamWorld  ? T::DreamWorldBoardPrize
                                : square.kind == SquareRealWorld ? T::RealWorldBoardPrize
                                                                 : T::VIPPointsBoardPrize);
        payoutPlate_.SetPositionToPoint(square.centre);
        // Square centres are already in screen units, so the offset of 8 pixels is divided by the
        // basis height before it is applied.
        payoutPicture_.SetPosition(square.centre.x, square.centre.y - 8.0f / PixelBasisHeight);
        for (VarnixMovingTexture* picture : {&payoutPlate_, &payoutPicture_}) {
            picture->FadeFromTo(0.0f, PayoutFadeTo, PayoutFadeMs);
            // The previous payout ended by shrinking the amount to scale 0, and StepPayout takes
            // scale 0 as the sign that the payout is over. Without this reset the next one would
            // skip its closing shrink.
            picture->SetScale(1.0f);
        }
        payoutPlate_.MoveToPoint(PixelToScreen(T::PayoutPlatePoint), PayoutMoveMs);
        payoutPicture_.MoveToPoint(PixelToScreen(T::PayoutTextPoint), PayoutMoveMs);
        // Fetches the first held multiplier, or leaves currentCard_ empty, which tells StepPayout
        // to go straight to the closing steps.
        TakeNextMultiplierCard();
        break;
    }
    case MiniGameCollectPiece: {
        PlayMiniGameEffect("CollectMapPiece.ogg");
        ShowBoardMessage(T::CollectedPiecePopup);
        const int map = CurrentMapIndex();
        if (map >= 0) mapPicture_.SetTexture(T::DimMaps[map]);
        mapPicture_.FadeFromTo(0.0f, 1.0f, FadeMs);
        // The new piece is not counted yet; AddMapPiece does that once the message is closed. The
        // count so far is therefore the index of the piece to show: with two collected, it is
        // mapPieces_[2], the third.
        const int next = GetMapPieces(map);
        if (next < MapPieceCount) {
            VarnixMovingTexture& piece = mapPieces_[static_cast<size_t>(next)];
            const VarnixPoint spot = T::MapPieceBoardSpots[next];
            piece.SetPositionToPoint(
                PixelToScreen(VarnixPoint{spot.x + MapPieceMessageOffset.x, spot.y + MapPieceMessageOffset.y}));
            piece.FadeFromTo(0.0f, 1.0f, FadeMs);
        }
        break;
    }
    case MiniGameMapComplete:
        ShowBoardMessage(T::CollectedAllPiecesPopup);
        break;
    case MiniGameIntro:
        stateTime_ = now;
        pageIndex_ = 0;
        miniGamePages_[0].SetAlpha(1.0f);
        break;
    case MiniGameWaitRoll:
    default:
        break;
    }
}

void PrizeVaultClass::ShowBoardMessage(const std::string& image) {
    messagePicture_.SetTexture(image);
    messagePicture_.SetPositionToPoint(PixelToScreen(T::MessagePoint));
    messagePicture_.FadeFromTo(0.0f, 1.0f, FadeMs);
    // Starts from the present alpha, so a shim that is already up does not blink when another
    // message opens.
    shim_.FadeFromTo(shim_.GetAlpha(), 1.0f, FadeMs);
    closePlate_.SetPositionToPoint(PixelToScreen(T::ClosePlatePoint));
    closePlate_.FadeFromTo(0.0f, 1.0f, FadeMs);
    if (closeButton_) {
        const VarnixPoint at = PixelToScreen(T::ClosePlatePoint);
        closeButton_->SetStates(true, true, true);
        closeButton_->SetCentres(at.x, at.y, at.x, at.y);
    }
    messagePalette_->SetVisible(true);
    messagePalette_->SetInputEnabled(true);
    // Blocks the board behind the message. StepCollectPiece also reads this flag: as long as the
    // panel's input is off, it takes the message to be open and waits.
    miniGamePanel_->SetInputEnabled(false);
}

// --- per frame -----------------------------------------------------------------------------------------------

void PrizeVaultClass::UpdateMiniGame() {
    switch (miniGameState_) {
    case MiniGameRolling: {
        // A missing die movie counts as not playing, so the turn goes on without the picture
        // instead of hanging.
        bool playing = false;
        for (auto& movie : dieMovies_)
            playing = playing || (movie && movie->IsPlaying());
        if (!playing) EnterMiniGameState(MiniGameMoving);
        break;
    }
    case MiniGameMoving:
        StepMoving();
        break;
    case MiniGameFlipCard:
        // As with the die, a missing flip movie counts as finished.
        if (!cardFlipMovie_ || !cardFlipMovie_->IsPlaying()) EnterMiniGameState(MiniGameShowCard);
        break;
    case MiniGameShowCard:
        // Unsigned subtraction stays right when the millisecond clock wraps to zero: from
        // 0xFFFFFF00 to 0x00000100 the difference is 512.
        if (static_cast<uint32_t>(timeGetTime() - stateTime_) > T::CardShowMs) ActOnCurrentCard();
        break;
    case MiniGamePayout:
        StepPayout();
        break;
    case MiniGameCollectPiece:
        StepCollectPiece();
        break;
    default:
        break;
    }
}

// Moves only the picture; callers have already changed position_. StepMoving does nothing until
// this movement has ended, which is what spaces out the hops.
void PrizeVaultClass::MovePieceTo(int square, float speed) {
    hopStart_ = VarnixPoint{gamePiece_.x, gamePiece_.y};
    hopEnd_ = squares_[static_cast<size_t>(square)].centre;
    gamePiece_.MoveToPointAtSpeed(hopEnd_, speed);
}

// Takes one decision each time the piece comes to rest: collect on the top, else hop on, else
// land. With a roll of 3 from two squares before the top, the piece hops twice, collects with one
// move left, returns here, hops once more and lands.
void PrizeVaultClass::StepMoving() {
    if (gamePiece_.IsMoving()) return;
    if (!skipTopCheck_) {
        PlayRandomEffect("MovePiece");
        if (squares_[static_cast<size_t>(position_)].kind == SquareTop) {
            EnterMiniGameState(MiniGameCollectPiece);
            skipTopCheck_ = true;
            return;
        }
    }
    if (movesLeft_ != 0) {
        // Forward hops make their sound on arrival, in the block above. A backward step sets
        // skipTopCheck_, which skips that block, so its sound has to be played at the start of the
        // hop.
        if (StepOneSquare()) PlayRandomEffect("MovePiece");
        MovePieceTo(position_, T::PieceSpeed);
        return;
    }
    Land();
}

// Changes only the numbers, so StepMoving and PlayOutTurn can share it. Returns true for a
// backward step. movesLeft_ must not be 0: zero would be taken as backward, moving the piece and
// leaving a count of 1.
bool PrizeVaultClass::StepOneSquare() {
    skipTopCheck_ = false;
    if (movesLeft_ > 0) {
        position_ = (position_ + 1) % SquareCount;
        --movesLeft_;
        return false;
    }
    // Adding SquareCount - 1 is one step back without ever taking the remainder of a negative
    // number: from square 0 it gives the last square.
    position_ = (position_ + SquareCount - 1) % SquareCount;
    // Backward walks hold a negative count that rises to zero: -3, -2, -1, 0.
    ++movesLeft_;
    // Walking back over the top collects nothing.
    skipTopCheck_ = true;
    return true;
}

// Carries out the square the walk ended on. LandAtOnce holds the same rules without sounds and
// pictures, so a change to one has to be made in the other.
void PrizeVaultClass::Land() {
    const BoardSquareKind kind = squares_[static_cast<size_t>(position_)].kind;
    Platform::LogLine("Prize vault: landed on square " + std::to_string(position_) + " (" + SquareName(kind) + ")");
    switch (kind) {
    case SquareTop:
        EnterMiniGameState(MiniGameWaitRoll);
        break;
    case SquareGoToTomb:
        EnterMiniGameState(MiniGameInTomb);
        break;
    case SquareAdvanceToTop:
        PlayMiniGameEffect("AdvanceToTop.ogg");
        // The state remains MiniGameMoving with no moves left, so when the jump ends StepMoving
        // sees the top, collects the piece, and then lands a second time, now on the top.
        position_ = T::TopSquare;
        MovePieceTo(position_, T::PieceJumpSpeed);
        skipTopCheck_ = false; // the top then collects a map piece and the piece lands there
        break;
    case SquareRollAgain:
        // Gives back the roll that RollDie took, so the turn costs nothing.
        if (PlayerRoster* roster = GetPlayerRoster()) roster->AddCurrentDiceRolls(1);
        EnterMiniGameState(MiniGameWaitRoll);
        PlayMiniGameEffect("RollAgain.ogg");
        break;
    case SquareDrawCard:
        EnterMiniGameState(MiniGameFlipCard);
        break;
    default:
        EnterMiniGameState(MiniGamePayout);
        break;
    }
    SaveProgress();
}

// --- cards ---------------------------------------------------------------------------------------------------

int32_t PrizeVaultClass::CardKindForDraw(uint32_t r) {
    uint32_t sum = 0;
    for (int kind = 0; kind < T::CardKindCount; ++kind) {
        sum += static_cast<uint32_t>(T::CardWeights[kind]);
        if (sum > r) return kind;
    }
    return CardLeaveTomb;
}

void PrizeVaultClass::DrawCardOutcome(bool holdsLeaveTombCard, int32_t& kind, int32_t& value) {
    // While a leave-Tomb card is held, the draw is made from the smaller total, which keeps r
    // below that card's share. This works only as long as its weight is last in the table and the
    // smaller total is the sum of the others.
    const uint32_t total =
        static_cast<uint32_t>(holdsLeaveTombCard ? T::CardWeightTotalWithoutLeaveTomb : T::CardWeightTotal);
    kind = CardKindForDraw(RandomUInt32() % total);
    switch (kind) {
    case CardMoveForward:
        // Forward cards go 1 to 3 squares, backward cards 1 to 5.
        value = static_cast<int32_t>(RandomUInt32() % 3) + 1;
        break;
    case CardMoveBack:
        value = static_cast<int32_t>(RandomUInt32() % 5) + 1;
        break;
    case CardTimesTwo:
        value = 2;
        break;
    case CardTimesThree:
        value = 3;
        break;
    case CardTimesFive:
        value = 5;
        break;
    default:
        value = 0;
        break;
    }
}

// Both the shown draw and PlayOutTurn come through here, so a card drawn on leaving has the same
// odds as one drawn on screen.
void PrizeVaultClass::DrawCardOutcome(int32_t& kind, int32_t& value) {
    DrawCardOutcome(holdsLeaveTombCard_, kind, value);
}

// Multiplies in 64 bits and clamps to the 32-bit range, so large stacked multipliers stop at the
// limit instead of wrapping: 1,000,000,000 times 5 gives 2,147,483,647.
int32_t PrizeVaultClass::MultiplyPay(int32_t amount, int32_t multiplier) {
    const int64_t product = static_cast<int64_t>(amount) * multiplier;
    if (product > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (product < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(product);
}

// The card is not released here. It stays in currentCard_ while it fades, until a later card takes
// its place or TakeNextMultiplierCard resets it.
void PrizeVaultClass::FadeCardOut(MiniGameCard& card) {
    card.image.FadeFromTo(1.0f, 0.0f, FadeMs);
    card.textPicture.FadeFromTo(1.0f, 0.0f, FadeMs);
}

// Cards that move the piece set a target or a move count and hand over to MiniGameMoving; the
// others go to the held cards and end the turn. ActOnCardAtOnce repeats these rules without
// pictures.
void PrizeVaultClass::ActOnCurrentCard() {
    if (!currentCard_) {
        EnterMiniGameState(MiniGameWaitRoll);
        return;
    }
    MiniGameCard& card = *currentCard_;
    switch (card.kind) {
    case CardAdvanceToTop:
        position_ = T::TopSquare;
        MovePieceTo(position_, T::PieceJumpSpeed);
        movesLeft_ = 0;
        EnterMiniGameState(MiniGameMoving);
        // Must follow EnterMiniGameState, which sets the flag to true. Left true, the piece would
        // land on the top without collecting its map piece.
        skipTopCheck_ = false;
        FadeCardOut(card);
        break;
    case CardMoveForward:
        movesLeft_ = card.value;
        EnterMiniGameState(MiniGameMoving);
        skipTopCheck_ = false;
        FadeCardOut(card);
        break;
    case CardMoveBack:
        movesLeft_ = -card.value;
        EnterMiniGameState(MiniGameMoving);
        FadeCardOut(card);
        break;
    case CardGoToTomb:
        position_ = T::TombSquare;
        MovePieceTo(position_, T::PieceJumpSpeed);
        // With no moves left, the walking state goes straight to Land, and the square itself then
        // puts the player in the Tomb.
        movesLeft_ = 0;
        EnterMiniGameState(MiniGameMoving);
        FadeCardOut(card);
        break;
    case CardLeaveTomb:
        holdsLeaveTombCard_ = true;
        if (useCardButton_) useCardButton_->SetActive(true);
        [[fallthrough]];
    default:
        // The pictures are scaled before the pointer is moved away, since currentCard_ is empty
        // from then on. The empty pointer also keeps a held card from being taken for one still in
        // play.
        card.image.ScaleFromTo(1.0f, 0.5f, CardScaleMs);
        card.textPicture.ScaleFromTo(1.0f, 0.5f, CardScaleMs);
        heldCards_.push_back(std::move(currentCard_));
        LayoutHeldCards();
        EnterMiniGameState(MiniGameWaitRoll);
        // Land saved before this card was drawn, so the newly held card needs a save of its own.
        SaveProgress();
        break;
    }
}

// Takes held multipliers from the newest to the oldest and passes over leave-Tomb cards: from
// times two, leave Tomb, times three it gives times three, then times two. An empty currentCard_
// afterwards means that none is left.
void PrizeVaultClass::TakeNextMultiplierCard() {
    currentCard_.reset();
    for (size_t i = heldCards_.size(); i-- > 0;) {
        if (heldCards_[i]->kind == CardLeaveTomb) continue;
        currentCard_ = std::move(heldCards_[i]);
        heldCards_.erase(heldCards_.begin() + static_cast<std::ptrdiff_t>(i));
        const VarnixPoint at = PixelToScreen(T::CardPoint);
        currentCard_->image.MoveToPoint(at, CardTakeMs);
        currentCard_->textPicture.MoveToPoint(at, CardTakeMs);
        return;
    }
}

// Multipliers are numbered apart from their place in heldCards_, so a leave-Tomb card between them
// leaves no gap in the row, and the row closes up after one is used. Leave-Tomb cards all share
// one spot.
void PrizeVaultClass::LayoutHeldCards() {
    int multiplierIndex = 0;
    for (auto& card : heldCards_) {
        VarnixPoint spot = T::LeaveTombCardSpot;
        if (card->kind != CardLeaveTomb) {
            spot = VarnixPoint{T::FirstHeldCardSpot.x + T::HeldCardStep.x * static_cast<float>(multiplierIndex),
                               T::FirstHeldCardSpot.y + T::HeldCardStep.y * static_cast<float>(multiplierIndex)};
            ++multiplierIndex;
        }
        const VarnixPoint at = PixelToScreen(spot);
        card->image.MoveToPoint(at, HeldCardMoveMs);
        card->textPicture.MoveToPoint(at, HeldCardMoveMs);
    }
}

// --- payouts -------------------------------------------------------------------------------------------------

void PrizeVaultClass::StepPayout() {
    if (currentCard_) {
        MiniGameCard& card = *currentCard_;
        if (card.image.IsAnimating()) return;
        // Scale serves as the phase marker: 0 means that this card has already been shrunk below,
        // so it is finished.
        if (card.image.GetScale() == 0.0f) {
            TakeNextMultiplierCard();
            return;
        }
        card.image.ScaleFromTo(card.image.GetScale(), 0.0f, PayoutShrinkMs);
        if (!card.applied && IsMultiplier(card.kind)) {
            payAmount_ = MultiplyPay(payAmount_, card.value);
            // Marked in the same step as the multiplication, so the card cannot count twice.
            card.applied = true;
        }
        if (payoutText_) payoutText_->SetText(std::to_string(payAmount_));
        payoutPicture_.PulseScale(1.0f, 1.6f, 250, 0, 250, false);
        payoutPicture_.PulseAlpha(1.0f, 1.6f, 500, 0, 500, false, 1);
        PlayRandomEffect("Credits");
        return;
    }
    if (payoutPicture_.IsAnimating()) return;
    // The same marker for the amount: a scale other than 0 means that the closing shrink has not
    // been started.
    if (payoutPicture_.GetScale() != 0.0f) {
        payoutPicture_.ScaleFromTo(1.0f, 0.0f, PayoutShrinkMs);
        payoutPlate_.FadeFromTo(1.0f, 0.0f, FadeMs);
        return;
    }
    PayOut(payoutKind_, payAmount_);
    EnterMiniGameState(MiniGameWaitRoll);
    // The money and the multiplier cards it used reach the files together.
    SaveProgress();
}

// --- map pieces ----------------------------------------------------------------------------------------------

void PrizeVaultClass::StepCollectPiece() {
    const int map = CurrentMapIndex();
    const int collected = GetMapPieces(map);
    // The count is the index of the piece being collected, as in EnterMiniGameState. The clamp
    // keeps the index valid when the map is already full.
    const VarnixMovingTexture& piece = mapPieces_[static_cast<size_t>(std::min(collected, MapPieceCount - 1))];
    // Waits for both the piece to come to rest and the message to be closed, which shows in the
    // panel's input being on again.
    if (piece.IsMoving() || !miniGamePanel_->IsInputEnabled()) return;
    // An unfinished map returns to walking, so moves left over from a roll that passed the top are
    // still used.
    EnterMiniGameState(AddMapPiece() ? MiniGameMapComplete : MiniGameMoving);
    SaveProgress();
}

// Counts one more piece, never past MapPieceCount, and returns true when the map is full. The
// on-screen turn and PlayOutTurn both count through here.
bool PrizeVaultClass::AddMapPiece() {
    const int map = CurrentMapIndex();
    const int now = std::min(GetMapPieces(map) + 1, MapPieceCount);
    // Gates are stored one place after the map's index, so map 0 is in slot 1. At a location
    // without a map nothing is stored.
    if (map >= 0) mapGates_[static_cast<size_t>(map + 1)] = now;
    Platform::LogLine("Prize vault: map piece " + std::to_string(now) + " of room " + std::to_string(location_) +
                      " collected");
    if (now < MapPieceCount) return false;
    if (location_ == LocationRuins) {
        // The last map: the prize pick pop-up has nothing more to give.
        if (PlayerRoster* roster = GetPlayerRoster()) roster->SetCurrentPrizeMeterEnabled(false);
    }
    return true;
}

// --- rolls and the Tomb ----------------------------------------------------------------------------------------

void PrizeVaultClass::RollDie() {
    PlayerRoster* roster = GetPlayerRoster();
    // Requiring MiniGameWaitRoll keeps a second press from spending another roll while a turn is
    // under way.
    if (!roster || miniGameState_ != MiniGameWaitRoll || roster->GetCurrentDiceRolls() <= 0) return;
    roster->AddCurrentDiceRolls(-1);
    EnterMiniGameState(MiniGameRolling);
}

// Clears the trapped flag as well as reversing the pictures, but leaves position_ and the state
// alone; the caller has to enter MiniGameWaitRoll itself.
void PrizeVaultClass::LeaveTombPictures() {
    inTomb_ = false;
    if (VarnixButtonPalette* tomb = GetMiniGamePalette(MiniGameInTomb)) tomb->SetVisible(false);
    gamePiece_.FadeFromTo(gamePiece_.GetAlpha(), 1.0f, TombFadeMs);
    tombLabel_.FadeFromTo(tombLabel_.GetAlpha(), 1.0f, TombFadeMs);
    trapped_.FadeFromTo(trapped_.GetAlpha(), 0.0f, TombFadeMs);
}

void PrizeVaultClass::LeaveTomb(bool withCard) {
    if (!inTomb_) return;
    PlayerRoster* roster = GetPlayerRoster();
    if (!withCard) {
        // The balance is kept in hundredths of the fee's unit, so a fee of 5 takes 500 from it.
        // The cast comes before the multiplication so that it is done in 64 bits.
        const int64_t fee = static_cast<int64_t>(tombFee_) * 100;
        if (!roster || roster->GetCurrentDreamWorldBalance() < fee) {
            ShowBoardMessage(T::NotEnoughToLeaveTombPopup);
            return;
        }
        PlayMiniGameEffect("PayTomb.ogg");
        roster->SetCurrentDreamWorldBalance(roster->GetCurrentDreamWorldBalance() - fee);
        LeaveTombPictures();
        EnterMiniGameState(MiniGameWaitRoll);
        SaveProgress();
        Platform::LogLine("Prize vault: paid the Tomb fee");
        return;
    }
    if (!holdsLeaveTombCard_) return;
    PlayMiniGameEffect("PayTomb.ogg");
    LeaveTombPictures();
    // Spends only the first matching card, and hands it to currentCard_ so that it still exists
    // while it fades out.
    for (size_t i = 0; i < heldCards_.size(); ++i) {
        if (heldCards_[i]->kind != CardLeaveTomb) continue;
        currentCard_ = std::move(heldCards_[i]);
        heldCards_.erase(heldCards_.begin() + static_cast<std::ptrdiff_t>(i));
        currentCard_->image.FadeFromTo(currentCard_->image.GetAlpha(), 0.0f, FadeMs);
        currentCard_->textPicture.FadeFromTo(currentCard_->textPicture.GetAlpha(), 0.0f, FadeMs);
        break;
    }
    // A second card (only a damaged or old record can hold two) stays usable.
    holdsLeaveTombCard_ = false;
    for (const auto& card : heldCards_)
        holdsLeaveTombCard_ = holdsLeaveTombCard_ || card->kind == CardLeaveTomb;
    if (useCardButton_) useCardButton_->SetActive(holdsLeaveTombCard_);
    EnterMiniGameState(MiniGameWaitRoll);
    SaveProgress();
    Platform::LogLine("Prize vault: left the Tomb with a card");
}

// --- leaving in the middle of a turn -------------------------------------------------------------------------

// The roll is spent the moment the die is cast, but the vault's record moves only when the piece
// lands; a screen closed in between (the game quit while the die rolls, the piece walks, a map
// piece's message or a card shows) would save the player without the roll and the record without
// its result. The rest of the turn is therefore played out here by the same rules as on screen,
// only at once: the die already cast walks, a piece passed on the top is counted, the square acts,
// a card not yet turned is drawn and acts like a shown one. The caller then saves both files.
bool PrizeVaultClass::PlayOutTurn() {
    switch (miniGameState_) {
    case MiniGameRolling:
    case MiniGameMoving:
    case MiniGameCollectPiece:
    case MiniGameFlipCard:
    case MiniGameShowCard:
        break;
    default:
        return false;
    }
    const int32_t from = position_;
    // A turn ends within a few dozen steps (a walk of at most six squares, at most a few cards);
    // the bound only keeps a broken state from looping.
    constexpr int MaxSteps = 256;
    for (int step = 0; step < MaxSteps; ++step) {
        switch (miniGameState_) {
        case MiniGameRolling: // the die is cast: moves left holds it
            miniGameState_ = MiniGameMoving;
            // Repeats what entering MiniGameMoving does on screen, so a walk starting on the top
            // collects nothing there.
            skipTopCheck_ = true;
            break;
        case MiniGameMoving:
            // The same order as in StepMoving: top first, then remaining moves, then landing.
            // Another order would lose the piece when a roll ends exactly on the top.
            if (!skipTopCheck_ && squares_[static_cast<size_t>(position_)].kind == SquareTop) {
                miniGameState_ = MiniGameCollectPiece;
                skipTopCheck_ = true;
            } else if (movesLeft_ != 0) {
                StepOneSquare();
            } else {
                LandAtOnce();
            }
            break;
        case MiniGameCollectPiece:
            miniGameState_ = AddMapPiece() ? MiniGameMapComplete : MiniGameMoving;
            break;
        case MiniGameFlipCard: {
            // Built bare instead of through MakeCard, as only its kind and value matter here.
            auto card = std::make_unique<MiniGameCard>();
            int32_t kind = 0;
            DrawCardOutcome(kind, card->value);
            card->kind = static_cast<MiniGameCardKind>(kind);
            currentCard_ = std::move(card);
            miniGameState_ = MiniGameShowCard;
            break;
        }
        case MiniGameShowCard:
            ActOnCardAtOnce();
            break;
        // Any state outside the walk and the cards ends the turn: waiting, the Tomb, a completed
        // map, or a payout, which is left marked as owed.
        default:
            Platform::LogLine("Prize vault: the turn under way was played out on leaving, from square " +
                              std::to_string(from) + " to square " + std::to_string(position_));
            return true;
        }
    }
    // Reached only when the bound runs out. Leftover moves are dropped and the state is made to
    // agree with inTomb_, so that what remains is a position at rest.
    movesLeft_ = 0;
    miniGameState_ = inTomb_ ? MiniGameInTomb : MiniGameWaitRoll;
    Platform::LogLine("Prize vault: the turn under way was stopped on leaving, on square " + std::to_string(position_));
    return true;
}

// Land without sounds, pictures or saving. It changes the numbers and the next state, and
// PlayOutTurn's loop carries on from there.
void PrizeVaultClass::LandAtOnce() {
    const BoardSquare& square = squares_[static_cast<size_t>(position_)];
    switch (square.kind) {
    case SquareTop:
        miniGameState_ = MiniGameWaitRoll;
        break;
    case SquareGoToTomb:
        inTomb_ = true;
        miniGameState_ = MiniGameInTomb;
        break;
    case SquareAdvanceToTop:
        position_ = T::TopSquare;
        skipTopCheck_ = false; // the top collects a map piece, then the piece lands there
        break;
    case SquareRollAgain:
        if (PlayerRoster* roster = GetPlayerRoster()) roster->AddCurrentDiceRolls(1);
        miniGameState_ = MiniGameWaitRoll;
        break;
    case SquareDrawCard:
        miniGameState_ = MiniGameFlipCard;
        break;
    default:
        // A money square: owed with the held multipliers, which SettleOwedPayout applies.
        currentCard_.reset();
        // A fresh payout starts from the table's plain amount, with no multiplier in it yet.
        payAmount_ = T::SquareAmount(position_);
        payoutKind_ = square.kind;
        payoutOwed_ = true;
        miniGameState_ = MiniGamePayout;
        break;
    }
}

// Takes the card out of currentCard_ at once, so a walking card is destroyed on return and cannot
// act twice; a card to be held moves on to heldCards_.
void PrizeVaultClass::ActOnCardAtOnce() {
    std::unique_ptr<MiniGameCard> card = std::move(currentCard_);
    if (!card) {
        miniGameState_ = MiniGameWaitRoll;
        return;
    }
    switch (card->kind) {
    case CardAdvanceToTop:
        position_ = T::TopSquare;
        movesLeft_ = 0;
        miniGameState_ = MiniGameMoving;
        skipTopCheck_ = false;
        break;
    case CardMoveForward:
        movesLeft_ = card->value;
        miniGameState_ = MiniGameMoving;
        skipTopCheck_ = false;
        break;
    case CardMoveBack:
        movesLeft_ = -card->value;
        miniGameState_ = MiniGameMoving;
        // Set by hand because EnterMiniGameState, which does this on screen, is not called here.
        skipTopCheck_ = true;
        break;
    case CardGoToTomb:
        position_ = T::TombSquare;
        movesLeft_ = 0;
        miniGameState_ = MiniGameMoving;
        skipTopCheck_ = true;
        break;
    case CardLeaveTomb:
        // Besides allowing a way out of the Tomb, the flag keeps later draws in this same turn or
        // after it from giving a second such card.
        holdsLeaveTombCard_ = true;
        [[fallthrough]];
    default:
        heldCards_.push_back(std::move(card));
        miniGameState_ = MiniGameWaitRoll;
        break;
    }
}
