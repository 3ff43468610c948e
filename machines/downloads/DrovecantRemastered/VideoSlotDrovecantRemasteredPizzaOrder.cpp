// VideoSlotDrovecantRemastered: the pizza-order bonus: the start (the order, the shuffled multipliers, the
// tweens), the states frame by frame, the picks and their topping pieces, the count, the order check, the
// collect click, and the input of the "SecondScreenBonusInputHandler" (left-button releases only).
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace T = VideoSlotDrovecantRemasteredTables;

namespace {

// A piece lies within this of the pizza's centre (normalised units, squared).
constexpr double PieceCircle = 0.034878481;

// A movie that is missing, failed to open or has ended counts as not running. The boxing waits on
// this, so without its movies the bonus moves on instead of hanging.
bool MovieRuns(const std::unique_ptr<VarnixBinkVideo>& movie) {
    return movie && movie->IsOpen() && movie->IsPlaying();
}

} // namespace

// --- helpers ------------------------------------------------------------------------------------------------

int VideoSlotDrovecantRemastered::MenuItemAt(float x, float y, int first, int last) {
    // The range is clipped to the table, and the first item containing the point wins. Callers
    // pass the same number for first and last to test a single item, or a range to limit the
    // choice, as for the two crusts. The result is -1 when nothing is hit.
    for (int item = std::max(first, 0); item <= std::min(last, T::MenuItemCount - 1); ++item) {
        const float(&r)[4] = T::MenuItemRects[item];
        if (IsPointInRect(x, y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                          r[3] / PixelBasisHeight))
            return item;
    }
    return -1;
}

bool VideoSlotDrovecantRemastered::IsInDoneRect(float x, float y) {
    const float(&r)[4] = T::DoneRect;
    return IsPointInRect(x, y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                         r[3] / PixelBasisHeight);
}

bool VideoSlotDrovecantRemastered::AllPicksMade() const {
    // Every group uses -1 for no pick, so item 0, the thick crust, counts as a pick like any
    // other.
    return std::all_of(std::begin(picks_), std::end(picks_), [](int32_t pick) { return pick >= 0; });
}

bool VideoSlotDrovecantRemastered::IsPicked(int item) const {
    // The search covers all four groups, so callers need not know the item's group. It is meant
    // for real items: asked about -1, it would say yes while any group is still empty.
    return std::find(std::begin(picks_), std::end(picks_), item) != std::end(picks_);
}

void VideoSlotDrovecantRemastered::SetTween(int tween, const float (&at)[2]) {
    // The tables hold pixels and the tweens fractions of the screen, so SetTween and MoveTween are
    // where places from the tables are converted. SetTween puts the tween at a place at once,
    // while MoveTween gives it a target and a time.
    tweens_[tween].SetPosition(at[0] / PixelBasisWidth, at[1] / PixelBasisHeight);
}

void VideoSlotDrovecantRemastered::MoveTween(int tween, const float (&to)[2], uint32_t ms) {
    tweens_[tween].MoveTo(to[0] / PixelBasisWidth, to[1] / PixelBasisHeight, ms);
}

void VideoSlotDrovecantRemastered::SnapTween(int tween) {
    // Puts the tween exactly on its target, so a move that a state's timer ends early still
    // finishes in the right place.
    tweens_[tween].SetPosition(tweens_[tween].GetTargetX(), tweens_[tween].GetTargetY());
}

bool VideoSlotDrovecantRemastered::TweenDone(int tween) {
    return tweens_[tween].GetProgress() >= 1.0f;
}

// --- the start ----------------------------------------------------------------------------------------------

void VideoSlotDrovecantRemastered::StartBonusGame() {
    // The session window is closed for the length of the bonus and comes back when SettleBonus
    // records the round.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    ClearBonusAward();
    const uint32_t now = timeGetTime();
    // Everything a former round left behind is reset from here on, since the same object plays
    // each bonus.
    bonusState_ = PizzaBonusIntro;
    bonusGameTotal_ = 0;
    baseAward_ = 0;
    std::fill(std::begin(awardLines_), std::end(awardLines_), 0);
    hoveredItem_ = -1;
    std::fill(std::begin(picks_), std::end(picks_), -1);
    // The customer's order: a crust, then one topping of each group, in that order.
    order_[0] = static_cast<int32_t>(RandomUInt32() & 1u);
    // The masks keep each number inside its group: 0 to 3 plus 2 gives items 2 to 5, plus 6 gives
    // 6 to 9, plus 10 gives 10 to 13, and the crust is 0 or 1. The player's picks have no
    // influence on it.
    order_[1] = static_cast<int32_t>(RandomUInt32() & 3u) + 2;
    order_[2] = static_cast<int32_t>(RandomUInt32() & 3u) + 6;
    order_[3] = static_cast<int32_t>(RandomUInt32() & 3u) + 10;
    blink_ = 0;
    blinkTime_ = now;
    firstPieces_.clear();
    secondPieces_.clear();
    // The multipliers, shuffled within each group: a round swaps a pair in every group.
    std::copy(std::begin(T::StartMultipliers), std::end(T::StartMultipliers), std::begin(multipliers_));
    for (int round = 0; round < T::ShuffleRounds; ++round) {
        // Both places of a pair are drawn independently, so they can be equal and the swap then
        // changes nothing. As values are only swapped within a group, each group keeps the same
        // set of multipliers and just their order is random.
        const uint32_t a0 = RandomUInt32() & 1u;
        const uint32_t b0 = RandomUInt32() & 1u;
        std::swap(multipliers_[a0], multipliers_[b0]);
        for (int group = 1; group < T::PickCount; ++group) {
            const int first = T::FirstItemOfGroup(group);
            const int a = static_cast<int>(RandomUInt32() & 3u) + first;
            const int b = static_cast<int>(RandomUInt32() & 3u) + first;
            std::swap(multipliers_[a], multipliers_[b]);
        }
    }
    step_ = 0;
    std::fill(std::begin(revealed_), std::end(revealed_), uint8_t{0});
    boxTopStarted_ = 0;
    if (boxBottom_) boxBottom_->Stop();
    if (boxTop_) boxTop_->Stop();
    // Every tween goes to its start first, including those used much later. Then the order ticket
    // and the first instructions begin to move.
    for (int tween = 0; tween < T::TweenCount; ++tween)
        SetTween(tween, T::TweenStart[tween]);
    MoveTween(T::TweenOrderTicket, T::TweenHome[T::TweenOrderTicket], T::OrderTicketInMs);
    MoveTween(T::TweenInstruction1, T::TweenHome[T::TweenInstruction1], T::QuickTweenMs);
    // The music and the kitchen sounds fade in as loops, unless the bonus is being played out at
    // once without sound.
    if (!atOnce_) {
        for (int sample : {SampleBonusMusic, SampleKitchenAmbience})
            if (VarnixSample* s = ownSamples_[sample].get()) s->FadeIn(T::MusicFadeInMs, 100, FadeInPlayLooped);
    }
    PlayOwn(SampleVoiceFirst);
    // The first state is measured from here as well: clicks on the introduction count from this
    // time.
    stateTimer_ = now;
    if (developerMode_)
        Platform::LogLine("Dev Mode: DrovecantRemastered pizza bonus triggered: order " + std::to_string(order_[0]) +
                          " " + std::to_string(order_[1]) + " " + std::to_string(order_[2]) + " " +
                          std::to_string(order_[3]));
}

// --- the pieces ---------------------------------------------------------------------------------------------

void VideoSlotDrovecantRemastered::PlaceFirstToppingPieces(int item) {
    PlacePieces(firstPieces_, item);
}

void VideoSlotDrovecantRemastered::PlaceSecondToppingPieces(int item) {
    PlacePieces(secondPieces_, item);
}

void VideoSlotDrovecantRemastered::PlacePieces(std::vector<ToppingPiece>& pieces, int item) {
    // The old pieces go first, so picking another topping of the same group replaces them instead
    // of adding to them.
    pieces.clear();
    for (int n = 0; n < T::PiecesPerTopping; ++n) {
        ToppingPiece piece;
        piece.item = item;
        switch (item) {
        case T::ItemPepperoni:
        case T::ItemAnchovy:
            // One bit gives variant 0 or 1. The next case draws 0 to 3, and since the drawing
            // looks at the lowest bit alone, both ways give either picture an even chance.
            piece.variant = static_cast<int32_t>(RandomUInt32() & 1u);
            break;
        case T::ItemHam:
        case T::ItemPepper:
        case T::ItemMushroom:
        case T::ItemOnion:
            piece.variant = static_cast<int32_t>(RandomUInt32() & 3u);
            break;
        default: // sausage, olive: one picture
            piece.variant = 0;
            break;
        }
        // The count starts at zero for each piece, so a hard place for one piece does not use up
        // the tries of the next.
        int collisions = 0;
        for (;;) {
            double x = 0.0, y = 0.0;
            // A point is drawn in a box of 400 by 362 pixels with its corner at 362, 106, and
            // drawn again until it lies on the pizza around 559, 295.5. The distance is measured
            // in screen fractions, so the limit, about 0.187, means some 191 pixels across but 143
            // down: an ellipse on the screen. It takes up about 0.6 of the box, so a few tries are
            // usually enough.
            do {
                x = RandomFraction() * 400.0 / 1024.0 + 362.0 / 1024.0;
                y = RandomFraction() * 362.0 / 768.0 + 106.0 / 768.0;
            } while ((x - 559.0 / 1024.0) * (x - 559.0 / 1024.0) + (y - 295.5 / 768.0) * (y - 295.5 / 768.0) >=
                     PieceCircle);
            piece.x = static_cast<float>(x);
            piece.y = static_cast<float>(y);
            // Two pieces collide when they are less than 50 pixels apart both across and down. A
            // piece 60 pixels to the side is free whatever its height. Pieces of the same topping
            // alone are compared, so the first and the second topping may overlap.
            const bool collides = std::any_of(pieces.begin(), pieces.end(), [&piece](const ToppingPiece& other) {
                return std::abs(other.x - piece.x) < 50.0f / PixelBasisWidth &&
                       std::abs(other.y - piece.y) < 50.0f / PixelBasisHeight;
            });
            // After 101 collisions the piece lies where it falls.
            if (!collides || ++collisions > T::PieceCollisionsAllowed - 1) break;
        }
        pieces.push_back(piece);
    }
}

// --- input ------------------------------------------------------------------------------------------------------

void VideoSlotDrovecantRemastered::BonusInputCallback(void* context, GUIEvent event) {
    // The context is the machine itself, as given to SetCallback when the handler was built.
    static_cast<VideoSlotDrovecantRemastered*>(context)->OnBonusInput(event);
}

void VideoSlotDrovecantRemastered::OnBonusInput(const GUIEvent& event) {
    // Other events, such as the button going down, are ignored, so one press and release counts as
    // one click.
    if (event.eventCode != GUIEventLeftReleased) return;
    // The position is read when the event is handled, in the same units as the hover test, so the
    // click hits the item that is highlighted.
    const VarnixPoint mouse = GetMousePosition();
    OnBonusClick(mouse.x, mouse.y, timeGetTime());
}

void VideoSlotDrovecantRemastered::PickItem(int item) {
    // The group follows from the item, so a pick overwrites the former one of its group and no
    // group can hold two.
    const int group = T::GroupOfItem(item);
    picks_[group] = item;
    // Groups 1 and 2 are scattered as pieces and need new places. The crust and the third topping
    // are single pictures and need nothing more than the pick.
    if (group == 1) PlaceFirstToppingPieces(item);
    if (group == 2) PlaceSecondToppingPieces(item);
    // One of five placing sounds is chosen at random, numbered from SamplePlaceToppingFirst.
    PlayOwn(SamplePlaceToppingFirst + static_cast<int>(RandomUInt32() % 5));
}

void VideoSlotDrovecantRemastered::OnBonusClick(float x, float y, uint32_t now) {
    // A click is judged by the state alone, and states without a case ignore it. Each change of
    // state that is timed sets stateTimer_ to the click's time, which UpdatePizzaBonus measures
    // from.
    switch (bonusState_) {
    case PizzaBonusIntro:
        // A click before 648 ms is lost.
        if (now - stateTimer_ < T::IntroClickMs) break;
        // Four things now move together: the old instructions leave while the new ones, the menu
        // and the list come in. PizzaBonusShowMenu lasts until all four have arrived.
        bonusState_ = PizzaBonusShowMenu;
        MoveTween(T::TweenInstruction1, T::Instruction1Out, T::QuickTweenMs);
        SetTween(T::TweenInstruction2, T::TweenStart[T::TweenInstruction2]);
        MoveTween(T::TweenInstruction2, T::TweenHome[T::TweenInstruction2], T::QuickTweenMs);
        SetTween(T::TweenMenu, T::TweenStart[T::TweenMenu]);
        MoveTween(T::TweenMenu, T::TweenHome[T::TweenMenu], T::MenuInMs);
        SetTween(T::TweenList, T::TweenStart[T::TweenList]);
        MoveTween(T::TweenList, T::TweenHome[T::TweenList], T::QuickTweenMs);
        if (OwnIsPlaying(SampleVoiceFirst)) StopOwn(SampleVoiceFirst);
        PlayOwn(SampleVoiceFirst + 1);
        stateTimer_ = now;
        break;
    case PizzaBonusChooseCrust: {
        // Any click cuts the voice short, even one that misses both crusts and leaves the state as
        // it is.
        if (OwnIsPlaying(SampleVoiceFirst + 1)) StopOwn(SampleVoiceFirst + 1);
        // The range is limited to the two crusts, so toppings cannot be picked before there is a
        // pizza to put them on.
        const int crust = MenuItemAt(x, y, T::ItemThickCrust, T::ItemThinCrust);
        if (crust < 0) break;
        picks_[0] = crust;
        if (developerMode_)
            Platform::LogLine("Dev Mode: DrovecantRemastered pizza bonus picked " + std::to_string(crust));
        // The state changes in the same call as the pick, so a second click cannot restart the
        // drop.
        bonusState_ = PizzaBonusCrustDrop;
        PlayOwn(SamplePlaceToppingFirst + static_cast<int>(RandomUInt32() % 5));
        MoveTween(T::TweenInstruction2, T::Instruction2Out, T::MenuInMs);
        SetTween(T::TweenPizza, T::TweenStart[T::TweenPizza]);
        MoveTween(T::TweenPizza, T::TweenHome[T::TweenPizza], T::PizzaDropMs);
        stateTimer_ = now;
        break;
    }
    case PizzaBonusChooseToppings: {
        // Done is tried first and needs all four picks. With one missing, the click goes on to the
        // item search below.
        if (IsInDoneRect(x, y) && AllPicksMade()) {
            bonusState_ = PizzaBonusRevealMultipliers;
            // step_ starts at 1 and is raised by 4 for each group counted, and RevealNextGroup and
            // the drawing both derive the group from it.
            step_ = 1;
            // The sounds are numbered from multiplier 1, so a multiplier of 3 plays the third of
            // them. The first group is announced here, the later ones by RevealNextGroup.
            PlayOwn(SampleMultFirst + multipliers_[picks_[0]] - 1);
            stateTimer_ = now;
            break;
        }
        // The first item under the mouse not picked already; another item of a group replaces its pick.
        for (int item = 0; item < T::MenuItemCount; ++item) {
            if (IsPicked(item) || MenuItemAt(x, y, item, item) < 0) continue;
            PickItem(item);
            if (developerMode_)
                Platform::LogLine("Dev Mode: DrovecantRemastered pizza bonus picked " + std::to_string(item));
            break;
        }
        break;
    }
    case PizzaBonusLastInstructions:
        // Cuts the voice short; the update still waits its 500 ms.
        if (OwnIsPlaying(SampleVoiceFirst + 2)) StopOwn(SampleVoiceFirst + 2);
        break;
    case PizzaBonusCollect:
        // The round is settled before the screen is closed. SettleBonus also leaves the collect
        // state, so another click cannot pay the award twice.
        SettleBonus();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

// --- the frame ----------------------------------------------------------------------------------------------------

void VideoSlotDrovecantRemastered::UpdateBonusGameScreen() {
    // Without a running bonus there is no state to advance.
    if (!IsBonusRunning()) return;
    if (PlaysItself()) {
        // The developer's insta-spin or auto play: the bonus plays itself out at once.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    // The mouse and the clock are read once here, so all tests of the frame work with the same
    // values.
    const VarnixPoint mouse = GetMousePosition();
    UpdatePizzaBonus(timeGetTime(), mouse.x, mouse.y);
}

void VideoSlotDrovecantRemastered::UpdateBlink(uint32_t now) {
    // The blink switches once more than BlinkMs has passed. The new period starts from now, so
    // after a long frame it switches one time and does not race to catch up.
    if (now - blinkTime_ <= T::BlinkMs) return;
    blink_ = blink_ ? 0 : 1;
    blinkTime_ = now;
}

void VideoSlotDrovecantRemastered::UpdateHover(int first, int last, bool skipPicks, float x, float y) {
    int hovered = -1;
    // The loop ends at the first item under the mouse. With skipPicks set, items already on the
    // pizza are passed over, since a click on them would do nothing.
    for (int item = first; item <= last && hovered < 0; ++item) {
        if (skipPicks && IsPicked(item)) continue;
        if (MenuItemAt(x, y, item, item) >= 0) hovered = item;
    }
    // The sound plays when the mouse comes onto an item, not on every frame it rests there.
    // Leaving sets hoveredItem_ to -1, so coming back to the same item sounds again.
    if (hovered >= 0 && hovered != hoveredItem_) PlayOwn(SampleMouseOver);
    hoveredItem_ = hovered;
}

void VideoSlotDrovecantRemastered::RevealNextGroup(uint32_t now) {
    // step_ 1, 5, 9 and 13 stand for groups 0 to 3. After the last group it becomes 17, beyond 14,
    // which ends the count and brings in the box.
    const int group = (step_ - 1) / 4;
    revealed_[group] = 1;
    // Each pick pays its multiplier times the total bet: a multiplier of 3 with 20 lines at 5 a
    // line adds 300. The four groups are added up, and the doubling comes later in CheckOrder.
    baseAward_ += multipliers_[picks_[group]] * linesPlayed_ * betPerLine_;
    step_ += 4;
    if (step_ <= 14) {
        // step_ has moved on but group has not, so group + 1 is the one announced next. The test
        // on step_ keeps that index within the four picks.
        PlayOwn(SampleMultFirst + multipliers_[picks_[group + 1]] - 1);
    } else {
        bonusState_ = PizzaBonusBoxArrive;
        // The first frame is shown without playing, so the open box can be seen while it slides
        // in. The movie starts when the box has arrived.
        if (boxBottom_ && !atOnce_) boxBottom_->ShowFrame(0);
        SetTween(T::TweenBox, T::TweenStart[T::TweenBox]);
        MoveTween(T::TweenBox, T::TweenHome[T::TweenBox], T::BoxMoveMs);
        boxTopStarted_ = 0;
    }
    // The timer restarts for the next group or for the box, whichever follows.
    stateTimer_ = now;
    // The win shown grows with each group counted.
    bonusGameTotal_ = baseAward_;
}

void VideoSlotDrovecantRemastered::CheckOrder(uint32_t now) {
    // Each match doubles everything won so far, and a miss carries the award over unchanged. With
    // a base of 100 and matches in groups 0 and 2, the lines read 200, 200, 400, 400. Four matches
    // give 16 times the base. The whole result is fixed here, and the following steps just show
    // it.
    int32_t line = baseAward_;
    for (int group = 0; group < T::PickCount; ++group) {
        if (picks_[group] == order_[group]) line *= 2;
        awardLines_[group] = line;
    }
    bonusState_ = PizzaBonusCheckOrder;
    // The first group is announced at once, and UpdatePizzaBonus announces the other three. The
    // typing sound loops until the last of them is done.
    PlayOwn(picks_[0] == order_[0] ? SampleCorrect : SampleIncorrect);
    LoopOwn(SampleTyping);
    step_ = 0;
    stateTimer_ = now;
}

void VideoSlotDrovecantRemastered::UpdatePizzaBonus(uint32_t now, float mouseX, float mouseY) {
    // The time since the state began, taken before anything changes. Each frame runs one case, so
    // a state entered now gets its first update on the next frame. States that wait on a time need
    // stateTimer_ set on entry, while those that wait on tweens or clicks do not.
    const uint32_t elapsed = now - stateTimer_;
    switch (bonusState_) {
    case PizzaBonusIntro:
        // Nothing ends this state by itself: the ticket and the instructions slide in, and then it
        // waits for a click.
        for (int tween : {T::TweenOrderTicket, T::TweenInstruction1})
            if (tweens_[tween].IsMoving()) tweens_[tween].Update();
        break;
    case PizzaBonusShowMenu: {
        const int four[] = {T::TweenInstruction1, T::TweenInstruction2, T::TweenList, T::TweenMenu};
        // The test comes before the update, so the state ends on the frame after the last move has
        // finished. All four must be done, as the choice of the crust relies on the menu standing
        // still.
        if (std::all_of(std::begin(four), std::end(four), [this](int tween) { return TweenDone(tween); })) {
            for (int tween : four)
                SnapTween(tween);
            bonusState_ = PizzaBonusChooseCrust;
            // The blink starts lit, so the first prompt shows immediately instead of after half a
            // period.
            blink_ = 1;
            blinkTime_ = now;
            picks_[0] = -1;
        } else {
            for (int tween : four)
                tweens_[tween].Update();
        }
        break;
    }
    case PizzaBonusChooseCrust:
        UpdateBlink(now);
        UpdateHover(T::ItemThickCrust, T::ItemThinCrust, false, mouseX, mouseY);
        break;
    case PizzaBonusCrustDrop:
        // The toppings open when the pizza has landed, because their pieces are drawn at fixed
        // places on it.
        if (TweenDone(T::TweenInstruction2) && TweenDone(T::TweenPizza)) {
            SnapTween(T::TweenInstruction2);
            SnapTween(T::TweenPizza);
            bonusState_ = PizzaBonusChooseToppings;
        } else {
            tweens_[T::TweenInstruction2].Update();
            tweens_[T::TweenPizza].Update();
        }
        break;
    case PizzaBonusChooseToppings:
        UpdateBlink(now);
        // All items are offered, crusts included, but those already picked are skipped, which
        // matches what a click accepts here.
        UpdateHover(0, T::MenuItemCount - 1, true, mouseX, mouseY);
        break;
    case PizzaBonusRevealMultipliers:
        // One group is counted per step, and RevealNextGroup restarts the timer and leaves this
        // state after the fourth.
        if (elapsed >= T::RevealStepMs) RevealNextGroup(now);
        break;
    case PizzaBonusBoxArrive:
        // The box moves for BoxMoveMs, but the state ends by BoxWaitMs, counted from the same
        // moment. The two times have to be tuned together.
        tweens_[T::TweenBox].Update();
        if (elapsed >= T::BoxWaitMs) {
            bonusState_ = PizzaBonusBoxing;
            if (boxBottom_ && !atOnce_) boxBottom_->PlayLoops(1);
            PlayOwn(SampleBoxBottom);
            stateTimer_ = now;
        }
        break;
    case PizzaBonusBoxing:
        // The two movies run one after the other: first the bottom, then the top, started once
        // thanks to boxTopStarted_. A movie that is missing counts as ended, so this state is then
        // over in a few frames.
        if (!boxTopStarted_) {
            if (MovieRuns(boxBottom_)) {
                boxBottom_->Update();
            } else {
                PlayOwn(SampleBoxTop);
                boxTopStarted_ = 1;
                if (boxTop_ && !atOnce_) boxTop_->PlayLoops(1);
            }
        } else if (MovieRuns(boxTop_)) {
            boxTop_->Update();
        } else {
            // The box leaves the way it came, back to its start. The pizza goes with it, since it
            // is not drawn from the next state on.
            MoveTween(T::TweenBox, T::TweenStart[T::TweenBox], T::BoxMoveMs);
            bonusState_ = PizzaBonusBoxLeave;
            stateTimer_ = now;
        }
        break;
    case PizzaBonusBoxLeave:
        tweens_[T::TweenBox].Update();
        if (elapsed >= T::BoxWaitMs) {
            SnapTween(T::TweenBox);
            bonusState_ = PizzaBonusLastInstructions;
            SetTween(T::TweenInstruction3, T::TweenStart[T::TweenInstruction3]);
            MoveTween(T::TweenInstruction3, T::TweenHome[T::TweenInstruction3], T::Instruction3InMs);
            PlayOwn(SampleVoiceFirst + 2);
            stateTimer_ = now;
        }
        break;
    case PizzaBonusLastInstructions:
        tweens_[T::TweenInstruction3].Update();
        // Both conditions must hold: the least time has passed and the voice has ended. A click
        // can stop the voice but cannot shorten the time.
        if (elapsed >= T::LastInstructionsMs && !OwnIsPlaying(SampleVoiceFirst + 2)) {
            SnapTween(T::TweenInstruction3);
            bonusState_ = PizzaBonusTicketOut;
            // The torn ticket goes back to where it came from, to return whole.
            MoveTween(T::TweenOrderTicket, T::TweenStart[T::TweenOrderTicket], T::QuickTweenMs);
            stateTimer_ = now;
        }
        break;
    case PizzaBonusTicketOut:
        if (TweenDone(T::TweenOrderTicket))
            SnapTween(T::TweenOrderTicket);
        else
            tweens_[T::TweenOrderTicket].Update();
        if (elapsed >= T::TicketOutMs) {
            bonusState_ = PizzaBonusOrderIn;
            // The ticket and the order's lines start together and take the same time, so the
            // writing seems to be on the paper.
            SetTween(T::TweenOrderTicket, T::TweenStart[T::TweenOrderTicket]);
            MoveTween(T::TweenOrderTicket, T::TweenHome[T::TweenOrderTicket], T::QuickTweenMs);
            SetTween(T::TweenOrderLines, T::TweenStart[T::TweenOrderLines]);
            MoveTween(T::TweenOrderLines, T::TweenHome[T::TweenOrderLines], T::QuickTweenMs);
            stateTimer_ = now;
        }
        break;
    case PizzaBonusOrderIn:
        for (int tween : {T::TweenOrderTicket, T::TweenOrderLines}) {
            if (TweenDone(tween))
                SnapTween(tween);
            else
                tweens_[tween].Update();
        }
        if (elapsed >= T::OrderInMs) {
            // The wait is over by the clock, so both are put on their targets even if a slow frame
            // left them short.
            SnapTween(T::TweenOrderTicket);
            SnapTween(T::TweenOrderLines);
            bonusState_ = PizzaBonusAwardTicketIn;
            SetTween(T::TweenAwardTicket, T::TweenStart[T::TweenAwardTicket]);
            MoveTween(T::TweenAwardTicket, T::TweenHome[T::TweenAwardTicket], T::AwardTicketInMs);
            stateTimer_ = now;
        }
        break;
    case PizzaBonusAwardTicketIn:
        tweens_[T::TweenAwardTicket].Update();
        // The award ticket uses the same wait as the box. The check begins once it has passed, so
        // the first line appears on a ticket already in view.
        if (elapsed >= T::BoxWaitMs) CheckOrder(now);
        break;
    case PizzaBonusCheckOrder:
        // CheckOrder has shown group 0 with step_ at 0. Each wait then adds one group: 1, 2 and 3
        // play their sound, and 4 ends the check.
        if (elapsed < T::CheckStepMs) break;
        ++step_;
        if (step_ < T::PickCount) {
            PlayOwn(picks_[step_] == order_[step_] ? SampleCorrect : SampleIncorrect);
        } else {
            StopOwn(SampleTyping);
            // The win jumps to the doubled total only now.
            bonusGameTotal_ = awardLines_[T::PickCount - 1];
            bonusState_ = PizzaBonusCollect;
        }
        // The restart also drives the fade of the line just added, and of the total when the
        // collect state begins.
        stateTimer_ = now;
        break;
    default:
        break;
    }
}

// --- the end -------------------------------------------------------------------------------------------------------

void VideoSlotDrovecantRemastered::SettleBonus() {
    // The state goes idle first, so the bonus no longer counts as being in one of its steps while
    // the award is handed over.
    bonusState_ = PizzaBonusIdle;
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // One round and its win into the block at 88; the session window shows again.
    RecordBonusRoundAndShowStats();
    // The typing loop is stopped here as well, because a bonus played at once can arrive without
    // having gone through the steps that end it.
    StopOwn(SampleTyping);
    for (int sample : {SampleBonusMusic, SampleKitchenAmbience})
        if (VarnixSample* s = ownSamples_[sample].get()) s->FadeOut(T::MusicFadeOutMs, -1, FadeEndStop);
}

void VideoSlotDrovecantRemastered::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    // The picks still missing are the first item of their group (a crust picked is kept); the groups
    // not counted yet are counted, the order checked, and the round settled. No sound or movie on the way.
    atOnce_ = true;
    // One time is used throughout, since all the steps happen in this single call.
    const uint32_t now = timeGetTime();
    // This may be entered in the middle of a bonus. Here the player was still choosing: picks
    // already made are kept, the rest are filled in, and the count starts from the first group.
    // The idle state is left out by name, as it must not start a round.
    if (bonusState_ < PizzaBonusRevealMultipliers && bonusState_ != PizzaBonusIdle) {
        for (int group = 0; group < T::PickCount; ++group)
            if (picks_[group] < 0) PickItem(T::FirstItemOfGroup(group));
        bonusState_ = PizzaBonusRevealMultipliers;
        step_ = 1;
    }
    if (bonusState_ == PizzaBonusRevealMultipliers) {
        // RevealNextGroup leaves the state after the last group, which ends the loop. If two
        // groups were already counted, two calls remain and nothing is added twice.
        while (bonusState_ == PizzaBonusRevealMultipliers)
            RevealNextGroup(now);
    }
    // If the check has already begun, its lines are complete and are used as they are. Otherwise
    // they are worked out now from the full base award.
    if (bonusState_ < PizzaBonusCheckOrder) CheckOrder(now);
    bonusGameTotal_ = awardLines_[T::PickCount - 1];
    bonusState_ = PizzaBonusCollect;
    SettleBonus();
    // The flag is lowered after settling, so it covers every step above and the next bonus plays
    // with its sounds and movies again.
    atOnce_ = false;
    if (boxBottom_) boxBottom_->Stop();
    if (boxTop_) boxTop_->Stop();
    // This also cuts off the music whose fade SettleBonus has just started, so nothing sounds on
    // after the screen has closed.
    for (int sample = 0; sample < OwnSampleCount; ++sample)
        StopOwn(sample);
}
