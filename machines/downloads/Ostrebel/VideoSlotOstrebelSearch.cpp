// VideoSlotOstrebel: the house search's flow: its start, the states the clock moves on, the clicks and
// keys, the floating credits finds, the end, and the search played at once.
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotOstrebelTables;

namespace {

// These codes are compared with an event's keyCode in OnBonusKey. They are not character codes: W
// would be 87 in ASCII, not 17.
constexpr int KeyW = 17;
constexpr int KeyR = 19;
constexpr int KeyA = 30;
constexpr int KeyS = 31;
constexpr int KeyD = 32;

} // namespace

// The rectangle holds x, y, width and height. The mouse position is read at the moment of the call
// and not taken from the click's event, so hovering and clicking are judged by the same test.
bool VideoSlotOstrebel::MouseIn(const float (&rect)[4]) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, rect[0], rect[1], rect[2], rect[3]);
}

// The test is a range over the enum's order, so a new state of the search has to be declared
// between these two or the clock will pass it by.
bool VideoSlotOstrebel::IsBonusRunning() const {
    return bonusState_ >= SearchWelcome && bonusState_ <= SearchFinished;
}

// --- start ---------------------------------------------------------------------------------------------------

void VideoSlotOstrebel::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    // The order up, down, left, right is also the numbering that CanMove, DirectionRects and
    // ChooseDirection work with, so an index means the same direction throughout.
    for (int d = 0; d < 4; ++d) {
        static const char* const Buttons[4] = {"NavUpBTN.png", "NavDownBTN.png", "NavLeftBTN.png", "NavRightBTN.png"};
        navButtons_[d].SetTexture(BonusGfx(Buttons[d]));
        navButtons_[d].SetAlpha(0.0f);
    }
    navBackground_.SetAlpha(0.0f);
    rollBackground_.SetAlpha(0.0f);
    rollText_.SetAlpha(0.0f);
    rollText_.StopScalePulse();
    // Finds left from an earlier search are dropped without being paid; the total is set back to
    // zero below in any case.
    creditsPickups_.clear();
    ClearBonusAward();
    BuildBoard();

    bonusState_ = SearchWelcome;
    popupImage_ = "BonusWelcomePopup.png";
    popup_.SetTexture(BonusGfx(popupImage_));
    popup_.SetAlpha(1.0f);
    weaponPopup_.SetAlpha(0.0f);
    weaponPrize_ = 0;
    bonusGameTotal_ = 0;
    solved_ = 0;
    rulesClosed_ = 0;

    // The bonus symbols on the reels decide the number of rolls, held between 0 and 5 because the
    // digit pictures stop at 5. Three symbols give three rolls; seven would still give five.
    rollsLeft_ = std::min(std::max(CountSymbolOnReels(T::SymbolBonus, false), 0), 5);
    rollsNumber_.SetTexture(BonusGfx("RollsRemainingNumbers/" + std::to_string(rollsLeft_) + ".png"));
    rollsNumber_.SetAlpha(1.0f);
    picksLeft_ = 0;
    movesLeft_ = 0;

    // A case can last over several searches. While one is open, the cleared suspects are kept and
    // their strike-outs are shown again at once; otherwise the list is wiped and a new case is
    // dealt.
    if (searchInProgress_) {
        for (int s = 0; s < T::SuspectCount; ++s)
            strikeOuts_[s].SetAlpha(suspectCleared_[s] && s != culprit_ ? 1.0f : 0.0f);
    } else {
        for (VarnixMovingTexture& strike : strikeOuts_)
            strike.SetAlpha(0.0f);
        StartNewCase();
    }
    PlacePieceOnSquare();
    // The card lies face down until the rules are closed, when OnBonusClick turns it over to
    // playerCard_.
    playerCardImage_.SetTexture(BonusGfx("PlayerCards/BackOfCard.png"));
    playerCardImage_.SetAlpha(1.0f);

    stepBegun_ = 0;
    hoveredDirection_ = T::DirectionNone;
    hoverSound_ = 0;
    for (VarnixMovingTexture* picture : {&roomBackground_, &roomTag_, &picksOverlay_, &picksNumber_, &boxFrame_})
        picture->SetAlpha(0.0f);
    for (int s = 0; s < T::ObjectsPerRoom; ++s) {
        roomObjects_[s].SetAlpha(0.0f);
        rewards_[s].SetAlpha(0.0f);
    }
    for (int b = 0; b < 3; ++b) {
        boxLogos_[b].SetAlpha(0.0f);
        boxNumbers_[b].SetAlpha(0.0f);
    }
    currentRoom_ = T::NoRoom;
    SetUpRoomObjects();
    hoveredBox_ = -1;
    // This is set after the test above has read it. Set any earlier, a first search would take the
    // branch for an open case and StartNewCase would be skipped.
    searchInProgress_ = 1;
    FadeInOwnSound("Bonus/DrellowBonusMusic.ogg");
    stateTimer_ = timeGetTime();
    if (developerMode_) Platform::LogLine("Dev Mode: Ostrebel house search triggered: " + std::to_string(rollsLeft_));
}

// --- the clock ---------------------------------------------------------------------------------------------

void VideoSlotOstrebel::UpdateBonusGameScreen() {
    // The part of the search that time drives: it advances the pictures and then lets the current
    // state decide whether to move on. States that wait for the player just follow the mouse here;
    // OnBonusClick and OnBonusKey move those on.
    if (!IsBonusRunning()) return;
    if (Insta()) {
        // The developer's insta-spin and auto play play the search by the body leaving plays it with.
        PlayOwedFeatureAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    // The pictures are updated ahead of the switch, so the IsAnimating tests there see this pass's
    // result and a state can move on in the same pass its fade ends.
    for (VarnixMovingTexture* picture :
         {&popup_, &weaponPopup_, &rollBackground_, &rollText_, &navBackground_, &roomBackground_, &roomTag_,
          &picksOverlay_, &picksNumber_, &rollsNumber_, &boxFrame_, &playerCardImage_})
        picture->Update();
    // In this list the arrays turn into plain pointers and lose their length, so navButtons_ is
    // recognised by its address to get 4 entries; the other two have 3.
    for (auto* group : {navButtons_, boxLogos_, boxNumbers_})
        for (int i = 0; i < (group == navButtons_ ? 4 : 3); ++i)
            group[i].Update();
    for (int s = 0; s < T::ObjectsPerRoom; ++s) {
        roomObjects_[s].Update();
        rewards_[s].Update();
    }
    for (VarnixMovingTexture& strike : strikeOuts_)
        strike.Update();
    pieceTween_.Update();
    for (auto& movie : diceMovies_)
        if (movie) movie->Update();
    UpdateCreditsPickups();

    switch (bonusState_) {
    case SearchWelcome:
    case SearchRules:
        if (MouseIn(T::PopupButtonRect)) {
            // hoverSound_ remembers that the mouse was already on the button, so the sound plays
            // once on entering and not on every pass.
            if (!hoverSound_) PlayOwnSound("Bonus/DrellowMouseOver.ogg");
            hoverSound_ = 1;
        } else {
            hoverSound_ = 0;
        }
        break;
    case SearchAwaitRoll:
        if (MouseIn(T::RollButtonRect)) {
            // On entering, the pulse stops and the text is held at 1.15, the pulse's largest size.
            // On leaving, ShowRollButton starts the pulse again.
            if (!hoverSound_) {
                PlayOwnSound("Bonus/DrellowMouseOver.ogg");
                rollText_.StopScalePulse();
                rollText_.SetScale(1.15f);
            }
            hoverSound_ = 1;
        } else if (hoverSound_) {
            hoverSound_ = 0;
            ShowRollButton();
        }
        break;
    case SearchRolling: {
        VarnixBinkVideo* movie = diceMovies_[dice_].get();
        // While the movie plays, stateTimer_ is pulled along, so the DiceSettleMs wait counts from
        // the movie's end. Without a movie it counts from RollDice. The draw is zero-based: dice_
        // 4 gives five steps.
        if (movie && movie->IsPlaying()) {
            stateTimer_ = now;
        } else if (now - stateTimer_ > T::DiceSettleMs) {
            movesLeft_ = dice_ + 1;
            bonusState_ = SearchChooseDirection;
            hoveredDirection_ = T::DirectionNone;
            ShowNavigation();
        }
        break;
    }
    case SearchChooseDirection: {
        // Directions that CanMove refuses do not light up. DirectionNone means no button is under
        // the mouse, and the tests against 4 keep it from being used as an array index.
        int hovered = T::DirectionNone;
        for (int d = 0; d < 4 && hovered == T::DirectionNone; ++d)
            if (CanMove(d) && MouseIn(T::DirectionRects[d])) hovered = d;
        if (hovered != hoveredDirection_) {
            static const char* const Normal[4] = {"NavUpBTN.png", "NavDownBTN.png", "NavLeftBTN.png",
                                                  "NavRightBTN.png"};
            static const char* const Lit[4] = {"NavUpBTN_MO.png", "NavDownBTN_MO.png", "NavLeftBTN_MO.png",
                                               "NavRightBTN_MO.png"};
            if (hoveredDirection_ < 4) navButtons_[hoveredDirection_].SetTexture(BonusGfx(Normal[hoveredDirection_]));
            if (hovered < 4) {
                navButtons_[hovered].SetTexture(BonusGfx(Lit[hovered]));
                PlayOwnSound("Bonus/DrellowMouseOver.ogg");
            }
            hoveredDirection_ = hovered;
        }
        break;
    }
    case SearchStepping: {
        // A step has three phases: the piece glides, the first pass after its arrival sets
        // stepBegun_ and may drop a credits find, and after StepSettleMs the step is completed.
        // stepBegun_ keeps the find from being dropped again on the passes in between.
        if (pieceTween_.IsMoving()) {
            stateTimer_ = now;
            break;
        }
        int x = 0;
        int y = 0;
        StepTarget(stepDirection_, x, y);
        if (!stepBegun_) {
            stepBegun_ = 1;
            stateTimer_ = now;
            const OstrebelSquare& target = GetSquare(x, y);
            // A credits find floats up as the piece arrives, before the step completes.
            if (!target.revealed && target.type != T::SquareRoom && target.content == T::ContentCredits)
                DropCreditsPickup();
        } else if (now - stateTimer_ > T::StepSettleMs) {
            // Despite its name, this is true when the target square was still unrevealed, whatever
            // lies on it. It is read before CompleteStep so that the weapon test below judges the
            // square as it was before the step.
            const bool weaponBefore = GetSquare(x, y).revealed == 0;
            CompleteStep();
            const OstrebelSquare& square = GetSquare(pieceX_, pieceY_);
            // A room with objects left to search stops the walk even when steps remain; movesLeft_
            // keeps them for after the visit. A room that has been searched out is not entered
            // again.
            if (square.type == T::SquareRoom && CountUnsearchedObjects(square.room) > 0) {
                currentRoom_ = square.room;
                bonusState_ = SearchEnteringRoom;
                EnterRoom();
                ShowRoom(500);
            } else if (weaponBefore && square.content >= 1 && square.content <= T::WeaponCount) {
                PlayOwnSound("Scatter/DrellowScatterMult6.ogg");
                bonusState_ = SearchWeaponShown;
                HideNavigation();
                // Weapons are stored in content as 1 to WeaponCount, so the index is one less.
                shownWeapon_ = square.content - 1;
                // The prize depends on how many weapons have been found, not on which one this is:
                // a count of 2 reads entry 1 of WeaponPrizeBets. The clamp keeps the index inside
                // the table. The amount joins the total when the popup is closed.
                weaponPrize_ = static_cast<int32_t>(
                    T::WeaponPrizeBets[std::min(std::max(CountFoundWeapons(), 1), T::WeaponCount) - 1] * TotalBet());
                if (weaponPrizeText_) weaponPrizeText_->SetText(std::to_string(weaponPrize_));
                weaponPopup_.FadeFromTo(0.0f, 1.0f, 750);
                if (developerMode_)
                    Platform::LogLine("Dev Mode: Ostrebel weapon found " + std::to_string(weaponPrize_));
            } else {
                ContinueAfterMove();
            }
        }
        break;
    }
    case SearchWeaponClosing:
        // CloseWeaponPopup has already added the prize, so this state has just the fade to wait
        // for.
        if (!weaponPopup_.IsAnimating()) ContinueAfterMove();
        break;
    case SearchEnteringRoom:
        // ShowRoom starts the room's pictures together with the same duration, so watching the
        // background is enough to know that the others are done.
        if (!roomBackground_.IsAnimating()) {
            bonusState_ = SearchOpeningBoxes;
            boxFrame_.FadeFromTo(0.0f, 1.0f, 500);
            for (VarnixMovingTexture& logo : boxLogos_)
                logo.FadeFromTo(0.0f, 1.0f, 500);
        }
        break;
    case SearchOpeningBoxes:
        if (!boxFrame_.IsAnimating()) bonusState_ = SearchChooseBox;
        break;
    case SearchChooseBox: {
        // The search stops at the first box hit, so at most one is lit. Textures are changed when
        // the hovered box changes, not on every pass.
        int hovered = -1;
        for (int b = 0; b < 3 && hovered < 0; ++b)
            if (MouseIn(T::PickBoxRects[b])) hovered = b;
        if (hovered != hoveredBox_) {
            for (int b = 0; b < 3; ++b)
                boxLogos_[b].SetTexture(BonusGfx(b == hovered ? "PicksLogoMO.jpg" : "PicksLogo.jpg"));
            if (hovered >= 0) PlayOwnSound("Bonus/DrellowMouseOver.ogg");
            hoveredBox_ = hovered;
        }
        break;
    }
    case SearchBoxOpening:
        // The wait counts from the end of the number's fade. Then the two other boxes show their
        // values in grey and the chosen value becomes the picks: a box holding 3 gives three picks
        // and the digit 3. With no chosen box, one pick is given.
        if (chosenBox_ >= 0 && boxNumbers_[chosenBox_].IsAnimating()) {
            stateTimer_ = now;
        } else if (now - stateTimer_ > T::BoxSettleMs) {
            bonusState_ = SearchBoxesShown;
            for (int b = 0; b < 3; ++b) {
                if (b == chosenBox_) continue;
                boxNumbers_[b].SetTexture(BonusGfx(std::to_string(boxValues_[b]) + "PicksDesat.png"));
                boxNumbers_[b].FadeFromTo(0.0f, 1.0f, 500);
            }
            picksLeft_ = chosenBox_ >= 0 ? boxValues_[chosenBox_] : 1;
            picksNumber_.SetTexture(BonusGfx("RollsRemainingNumbers/" + std::to_string(picksLeft_) + ".png"));
            stateTimer_ = now;
        }
        break;
    case SearchBoxesShown:
        if (now - stateTimer_ > T::BoxesShownMs) {
            // The state changes while the boxes are still fading out, so an object can already be
            // picked during those 500 ms.
            bonusState_ = SearchChooseObject;
            hoveredObject_ = -1;
            boxFrame_.FadeFromTo(boxFrame_.GetAlpha(), 0.0f, 500);
            for (int b = 0; b < 3; ++b) {
                boxLogos_[b].FadeFromTo(boxLogos_[b].GetAlpha(), 0.0f, 500);
                boxNumbers_[b].FadeFromTo(boxNumbers_[b].GetAlpha(), 0.0f, 500);
            }
        }
        break;
    case SearchChooseObject: {
        int hovered = -1;
        // objects_ is one flat array in which a room's objects start at ObjectsPerRoom times the
        // room's index. Searched ones are passed over, so they neither light up nor can be chosen
        // again.
        for (int s = 0; s < T::ObjectsPerRoom && hovered < 0; ++s)
            if (!objects_[T::ObjectsPerRoom * currentRoom_ + s].searched && MouseIn(T::ObjectRects[currentRoom_][s]))
                hovered = s;
        if (hovered != hoveredObject_) {
            // This puts back the plain picture of the object the mouse has left. It must not run
            // for a searched object, which is why hoveredObject_ is set to -1 after a search.
            if (hoveredObject_ >= 0)
                roomObjects_[hoveredObject_].SetTexture(BonusGfx(
                    std::string("Rooms/") +
                    T::ObjectArtNames[objects_[T::ObjectsPerRoom * currentRoom_ + hoveredObject_].art] + ".png"));
            if (hovered >= 0) {
                roomObjects_[hovered].SetTexture(
                    BonusGfx(std::string("Rooms/") +
                             T::ObjectArtNames[objects_[T::ObjectsPerRoom * currentRoom_ + hovered].art] + "MO.png"));
                PlayOwnSound("Bonus/DrellowMouseOver.ogg");
            }
            hoveredObject_ = hovered;
        }
        break;
    }
    case SearchObjectOpening: {
        // From the click on, hoveredObject_ holds the slot being opened and no longer follows the
        // mouse.
        if (hoveredObject_ < 0) break;
        const OstrebelObject& object = objects_[T::ObjectsPerRoom * currentRoom_ + hoveredObject_];
        if (rewards_[hoveredObject_].IsAnimating()) {
            stateTimer_ = now;
        } else if (object.hidesCard) {
            // A card pays nothing here. The strike-out starts to fade in, and the new state then
            // waits for a click before ClearSuspect runs.
            bonusState_ = SearchSuspectCleared;
            if (object.suspect < T::SuspectCount) strikeOuts_[object.suspect].FadeFromTo(0.0f, 1.0f, 250);
        } else if (now - stateTimer_ > T::PrizeShownMs) {
            // The prize is added after the reward has finished appearing and PrizeShownMs has
            // passed, not at the click.
            bonusGameTotal_ += object.prize;
            rewards_[hoveredObject_].FadeFromTo(rewards_[hoveredObject_].GetAlpha(), 0.0f, 500);
            if (picksLeft_ > 0) {
                bonusState_ = SearchChooseObject;
                // Without this reset, the next change of hover would see the searched slot as the
                // last one hovered and paint its unsearched picture back.
                hoveredObject_ = -1;
            } else if (movesLeft_ == 0 && rollsLeft_ == 0) {
                // With no picks, steps or rolls left there is no board to go back to, so the
                // search ends from inside the room.
                FinishSearch(false);
            } else {
                bonusState_ = SearchLeavingRoom;
                LeaveRoom(500);
            }
        }
        break;
    }
    case SearchLeavingRoom:
        if (!roomBackground_.IsAnimating()) ContinueAfterMove();
        break;
    default:
        break;
    }
}

// The common way on after a step, a weapon or a room. Steps of the current roll come first, then a
// new roll, then the end: after a roll of 4 the first step leaves three, so the player chooses a
// direction again. Clearing hoveredDirection_ lets a button that is already under the mouse light
// up anew.
void VideoSlotOstrebel::ContinueAfterMove() {
    if (movesLeft_ > 0) {
        bonusState_ = SearchChooseDirection;
        hoveredDirection_ = T::DirectionNone;
        ShowNavigation();
    } else if (rollsLeft_ > 0) {
        HideNavigation();
        bonusState_ = SearchAwaitRoll;
        hoverSound_ = 0;
        ShowRollButton();
    } else {
        FinishSearch(false);
    }
}

// --- the clicks and keys --------------------------------------------------------------------------------------

void VideoSlotOstrebel::BonusInputCallback(void* context, GUIEvent event) {
    // The callback is a plain static function, so the machine comes back to it through the context
    // pointer that LoadStep registered.
    if (context) static_cast<VideoSlotOstrebel*>(context)->OnBonusInput(event);
}

// Clicks and keys count on release, so holding one down does not repeat the action.
void VideoSlotOstrebel::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode == GUIEventLeftReleased) OnBonusClick();
    if (event.eventCode == GUIEventKeyReleased) OnBonusKey(event.keyCode);
}

// What a click does depends on the state alone. States without a case here, such as rolling or
// stepping, ignore it, so a click cannot start a second action while the first is still running.
void VideoSlotOstrebel::OnBonusClick() {
    switch (bonusState_) {
    case SearchWelcome:
        bonusState_ = SearchRules;
        popupImage_ = "RulesPopup.png";
        popup_.CrossFadeTo(0.0f, 1.0f, 500, BonusGfx(popupImage_));
        break;
    case SearchRules:
        // Clicks are ignored until the rules have fully replaced the welcome, so a double click
        // cannot skip past them.
        if (popup_.IsAnimating()) break;
        bonusState_ = SearchAwaitRoll;
        hoverSound_ = 0;
        ShowRollButton();
        popup_.FadeFromTo(1.0f, 0.0f, 500);
        rulesClosed_ = 1;
        playerCardImage_.CrossFadeTo(0.0f, 1.0f, 500,
                                     BonusGfx(std::string("PlayerCards/") + T::SuspectNames[playerCard_] + ".png"));
        // The suspect on the player's own card is struck out as soon as the card is turned over.
        strikeOuts_[playerCard_].FadeFromTo(0.0f, 1.0f, 250);
        break;
    case SearchAwaitRoll:
        // The button has to be fully faded in before it accepts a click, and the mouse has to be
        // on it; the R key asks for the same fade but not for the mouse.
        if (!rollBackground_.IsAnimating() && rollBackground_.GetAlpha() >= 1.0f && MouseIn(T::RollButtonRect))
            RollDice();
        break;
    case SearchChooseDirection:
        for (int d = 0; d < 4; ++d) {
            if (CanMove(d) && MouseIn(T::DirectionRects[d])) {
                ChooseDirection(d);
                break;
            }
        }
        break;
    case SearchWeaponShown:
        // The popup has to be fully shown before a click can close it.
        if (!weaponPopup_.IsAnimating()) CloseWeaponPopup();
        break;
    case SearchChooseBox:
        for (int b = 0; b < 3; ++b) {
            if (MouseIn(T::PickBoxRects[b])) {
                ChooseBox(b);
                break;
            }
        }
        break;
    case SearchChooseObject:
        for (int s = 0; s < T::ObjectsPerRoom; ++s) {
            if (!objects_[T::ObjectsPerRoom * currentRoom_ + s].searched && MouseIn(T::ObjectRects[currentRoom_][s])) {
                // The slot is stored from the click itself, since the last hover test may have
                // seen another object. SearchObjectOpening and ClearSuspect read the slot from
                // here.
                hoveredObject_ = s;
                bonusState_ = SearchObjectOpening;
                // The pick is spent at the click, so picksLeft_ no longer counts this object when
                // the prize or the card has been shown and the next state is chosen.
                --picksLeft_;
                SearchObject(s);
                break;
            }
        }
        break;
    case SearchSuspectCleared: {
        const OstrebelObject& object = objects_[T::ObjectsPerRoom * currentRoom_ + std::max(hoveredObject_, 0)];
        // The click waits until the strike-out has been drawn in full; the suspect is marked as
        // cleared in ClearSuspect, not before.
        if (object.suspect < T::SuspectCount && strikeOuts_[object.suspect].IsAnimating()) break;
        ClearSuspect();
        break;
    }
    case SearchFinished:
        // EndBonusScreen stays a separate call, because PlayBonusAtOnce also goes through
        // CloseSearch but does not end the screen.
        CloseSearch();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

void VideoSlotOstrebel::OnBonusKey(int key) {
    if (bonusState_ == SearchChooseDirection) {
        // Keys are checked with CanMove just as clicks are, so a key towards a closed side does
        // nothing and costs no step.
        int direction = -1;
        if (key == KeyW) direction = T::DirectionUp;
        if (key == KeyS) direction = T::DirectionDown;
        if (key == KeyA) direction = T::DirectionLeft;
        if (key == KeyD) direction = T::DirectionRight;
        if (direction >= 0 && CanMove(direction)) ChooseDirection(direction);
    } else if (bonusState_ == SearchAwaitRoll && key == KeyR) {
        if (!rollBackground_.IsAnimating() && rollBackground_.GetAlpha() >= 1.0f) RollDice();
    }
}

// --- the steps the clicks take ------------------------------------------------------------------------------------

void VideoSlotOstrebel::RollDice() {
    bonusState_ = SearchRolling;
    PlayOwnSound("Bonus/DrellowRollDice" + std::to_string(1 + (RandomUInt32() & 1)) + ".ogg");
    // The roll is spent now, so the counter shows what is left while the dice are still rolling.
    // The floor of 0 keeps the picture's name among the digits that were loaded.
    --rollsLeft_;
    rollsNumber_.SetTexture(BonusGfx("RollsRemainingNumbers/" + std::to_string(std::max(rollsLeft_, 0)) + ".png"));
    HideRollButton();
    // The result is drawn before the movie starts, and the movie merely shows it. Values 0 to 5
    // stand for faces 1 to 6; the steps are handed out later, in SearchRolling.
    dice_ = static_cast<int32_t>(RandomUInt32() % 6);
    // The movie may be missing. The roll still works then, with stateTimer_ set below as the start
    // of the wait.
    if (VarnixBinkVideo* movie = diceMovies_[dice_].get()) {
        movie->ShowFrame(0);
        movie->PlayLoops(1);
    }
    stateTimer_ = timeGetTime();
}

// Callers check CanMove first; it is not checked again here. The lit button goes back to its plain
// picture because hover is not followed while the piece moves.
void VideoSlotOstrebel::ChooseDirection(int direction) {
    static const char* const Normal[4] = {"NavUpBTN.png", "NavDownBTN.png", "NavLeftBTN.png", "NavRightBTN.png"};
    if (direction >= 0 && direction < 4) navButtons_[direction].SetTexture(BonusGfx(Normal[direction]));
    bonusState_ = SearchStepping;
    // The step is paid for when it is chosen. stepBegun_ has to be cleared with it, or the arrival
    // phase of this step would be skipped along with its credits find.
    --movesLeft_;
    stepBegun_ = 0;
    StartStep(direction);
    stateTimer_ = timeGetTime();
}

// Prepares the room's pictures, rewards and boxes, and expects currentRoom_ to be set already. It
// does not fade the room in: ShowRoom does that in normal play, and PlayBonusAtOnce leaves it out.
void VideoSlotOstrebel::EnterRoom() {
    const int r = currentRoom_;
    hoveredBox_ = -1;
    picksLeft_ = 0;
    roomBackground_.SetTexture(BonusGfx(std::string("Rooms/") + T::RoomNames[r] + "/BG.jpg"));
    roomTag_.SetTexture(BonusGfx(std::string(T::RoomNames[r]) + "Tag.png"));
    for (int s = 0; s < T::ObjectsPerRoom; ++s) {
        const OstrebelObject& object = objects_[T::ObjectsPerRoom * r + s];
        const std::string art = std::string("Rooms/") + T::ObjectArtNames[object.art];
        roomObjects_[s].SetTexture(BonusGfx(art + (object.searched ? "Searched.png" : ".png")));
        const float* rect = T::ObjectRects[r][s];
        // The tables give a corner and a size, while the pictures are placed by their centre: an x
        // of 0.2 with a width of 0.1 gives 0.25. The reward starts at the same point as its
        // object.
        roomObjects_[s].SetPosition(rect[0] + rect[2] / 2.0f, rect[1] + rect[3] / 2.0f);
        rewards_[s].SetPosition(rect[0] + rect[2] / 2.0f, rect[1] + rect[3] / 2.0f);
        rewards_[s].SetAlpha(0.0f);
        if (object.hidesCard && object.suspect < T::SuspectCount) {
            // The remainder is 0 to 9, so k runs from 1 to 10, the clue pictures loaded at stage
            // 93.
            const int k = 1 + static_cast<int>(RandomUInt32() % 10);
            rewards_[s].SetTexture(BonusGfx(std::string("Clues/") + T::SuspectNames[object.suspect] + "Clue" +
                                            std::to_string(k) + ".png"));
        } else if (objectPrizeTexts_[s]) {
            // An object without a card shows its prize as text. The reward takes a plain pointer
            // to the area, which objectPrizeTexts_ goes on owning.
            objectPrizeTexts_[s]->SetText(std::to_string(object.prize));
            rewards_[s].SetTextArea(objectPrizeTexts_[s].get());
        }
    }
    picksNumber_.SetTexture(BonusGfx("RollsRemainingNumbers/0.png"));
    // The boxes are dealt before the loop below, which turns boxValues_ into number pictures. The
    // numbers stay invisible until a box is opened.
    DealPickBoxes();
    for (int b = 0; b < 3; ++b) {
        boxLogos_[b].SetTexture(BonusGfx("PicksLogo.jpg"));
        boxNumbers_[b].SetTexture(BonusGfx(std::to_string(boxValues_[b]) + "Picks.png"));
        boxNumbers_[b].SetAlpha(0.0f);
    }
    // No box has been chosen yet; SearchBoxOpening tests for this value before using it as an
    // index.
    chosenBox_ = -1;
    PlayOwnSound("Bonus/DrellowOpenDoor.ogg");
    HideNavigation();
}

void VideoSlotOstrebel::ShowRoom(uint32_t ms) {
    for (VarnixMovingTexture* picture : {&roomBackground_, &roomTag_, &picksOverlay_, &picksNumber_})
        picture->FadeFromTo(0.0f, 1.0f, ms);
    for (VarnixMovingTexture& object : roomObjects_)
        object.FadeFromTo(0.0f, 1.0f, ms);
    // The rolls counter fades out as the picks counter fades in, starting from its present alpha
    // so that it does not jump.
    rollsNumber_.FadeFromTo(rollsNumber_.GetAlpha(), 0.0f, ms);
    HideNavigation();
}

// Records the choice and starts its number fading in. The picks themselves are granted in
// SearchBoxOpening, once the number has been shown.
void VideoSlotOstrebel::ChooseBox(int box) {
    chosenBox_ = box;
    bonusState_ = SearchBoxOpening;
    // The value is held to 1 to 5 for the file name, so the sound stays within that numbered set.
    PlayOwnSound("Bonus/DrellowPicks" + std::to_string(std::min(std::max(boxValues_[box], 1), 5)) + ".ogg");
    boxNumbers_[box].FadeFromTo(0.0f, 1.0f, 500);
    stateTimer_ = timeGetTime();
}

// The caller has already spent the pick. Marking the object as searched at once takes it out of
// hovering and choosing while its reward is still appearing.
void VideoSlotOstrebel::SearchObject(int slot) {
    OstrebelObject& object = objects_[T::ObjectsPerRoom * currentRoom_ + slot];
    object.searched = 1;
    rewards_[slot].ScaleFromTo(0.0f, 1.0f, 500);
    if (object.hidesCard) {
        // A card is fully visible from the start and grows as it flies to the card spot. A prize
        // stays over its object and fades in as it grows.
        rewards_[slot].SetAlpha(1.0f);
        rewards_[slot].MoveTo(T::CardSpotPoint[0], T::CardSpotPoint[1], 500);
        PlayOwnSound("Bonus/DrellowClueWriting" + std::to_string((RandomUInt32() & 3) + 1) + ".ogg");
    } else {
        rewards_[slot].FadeFromTo(0.0f, 1.0f, 500);
    }
    roomObjects_[slot].SetTexture(BonusGfx(std::string("Rooms/") + T::ObjectArtNames[object.art] + "Searched.png"));
    PlaySearchSound(object.art);
    stateTimer_ = timeGetTime();
}

// Settles a found card once the player has seen it. The suspect is marked before the count, so the
// last one needed ends the case in this very call.
void VideoSlotOstrebel::ClearSuspect() {
    const OstrebelObject& object = objects_[T::ObjectsPerRoom * currentRoom_ + std::max(hoveredObject_, 0)];
    if (object.suspect < T::SuspectCount) suspectCleared_[object.suspect] = 1;
    rewards_[std::max(hoveredObject_, 0)].SetAlpha(0.0f);
    if (CountUnclearedSuspects() == 0) {
        // Solving the case pays its own prize on top of what was found and ends the search even if
        // picks, steps or rolls remain.
        bonusGameTotal_ += T::SolvedPrizeBets * TotalBet();
        FinishSearch(true);
    } else if (picksLeft_ > 0) {
        bonusState_ = SearchChooseObject;
        hoveredObject_ = -1;
    } else if (movesLeft_ > 0 || rollsLeft_ > 0) {
        bonusState_ = SearchLeavingRoom;
        LeaveRoom(500);
    } else {
        FinishSearch(false);
    }
}

// Leaving SearchWeaponShown first matters: the closing state ignores clicks, so the prize is added
// once.
void VideoSlotOstrebel::CloseWeaponPopup() {
    bonusState_ = SearchWeaponClosing;
    weaponPopup_.FadeFromTo(1.0f, 0.0f, 500);
    bonusGameTotal_ += weaponPrize_;
}

void VideoSlotOstrebel::ShowRollButton() {
    // Fading from the present alpha keeps the button from flashing when this is called while it is
    // already visible, as happens when the mouse leaves it.
    rollBackground_.FadeFromTo(rollBackground_.GetAlpha(), 1.0f, 250);
    rollText_.FadeFromTo(rollText_.GetAlpha(), 1.0f, 250);
    rollText_.PulseScale(1.0f, 1.15f, 400, 250, 400, true);
}

void VideoSlotOstrebel::HideRollButton() {
    rollBackground_.FadeFromTo(rollBackground_.GetAlpha(), 0.0f, 250);
    rollText_.FadeFromTo(rollText_.GetAlpha(), 0.0f, 250);
    rollText_.StopScalePulse();
}

void VideoSlotOstrebel::ShowNavigation() {
    static const char* const Normal[4] = {"NavUpBTN.png", "NavDownBTN.png", "NavLeftBTN.png", "NavRightBTN.png"};
    navBackground_.FadeFromTo(navBackground_.GetAlpha(), 1.0f, 500);
    for (int d = 0; d < 4; ++d) {
        navButtons_[d].SetTexture(BonusGfx(Normal[d]));
        // Directions the piece cannot take fade to invisible, so the buttons in view are just the
        // open ways from this square.
        navButtons_[d].FadeFromTo(navButtons_[d].GetAlpha(), CanMove(d) ? 1.0f : 0.0f, 500);
    }
}

void VideoSlotOstrebel::HideNavigation() {
    navBackground_.FadeFromTo(navBackground_.GetAlpha(), 0.0f, 500);
    for (VarnixMovingTexture& button : navButtons_)
        button.FadeFromTo(button.GetAlpha(), 0.0f, 500);
}

// --- the credits finds -----------------------------------------------------------------------------------------

void VideoSlotOstrebel::DropCreditsPickup() {
    // The mask gives 0 to 7, so CreditsPrizeBets needs at least eight entries. The drawn value
    // multiplies the total bet and also names the sound: a draw of 3 at a bet of 20 would pay 60
    // and play DrellowScatterMult3.
    const int32_t v = T::CreditsPrizeBets[RandomUInt32() & 7];
    auto pickup = std::make_unique<CreditsPickup>();
    pickup->state = 1;
    pickup->prize = v * TotalBet();
    pickup->start = timeGetTime();
    pickup->delay = 0;
    PlayOwnSound("Scatter/DrellowScatterMult" + std::to_string(v) + ".ogg");
    // Without a font the find has no text to show, but it still goes through its states and pays.
    if (bonusFont_) {
        pickup->text = std::make_unique<VarnixTextArea>();
        pickup->text->Create(T::TextRectA[0], T::TextRectA[1], T::TextRectA[2], T::TextRectA[3]);
        pickup->text->SetFont(bonusFont_.get());
        pickup->text->SetAlignment(TextAlignCentre | TextAlignMiddle);
        pickup->text->SetText(std::to_string(pickup->prize));
        // The texture holds a plain pointer to the text area, and the find owns both, so they have
        // to stay together.
        pickup->texture.SetTextArea(pickup->text.get());
    }
    pickup->texture.SetPosition(T::BoardCentre[0], T::BoardCentre[1]);
    pickup->texture.SetAlpha(0.0f);
    creditsPickups_.push_back(std::move(pickup));
}

// A find goes from waiting (1) to rising (2) to fading out (3) to done (5). Its prize joins the
// total on the change to 5, not when it appears, so a find still floating has yet to be paid.
void VideoSlotOstrebel::UpdateCreditsPickups() {
    const uint32_t now = timeGetTime();
    for (auto& pickup : creditsPickups_) {
        pickup->texture.Update();
        switch (pickup->state) {
        case 1:
            if (now - pickup->start >= pickup->delay) {
                pickup->state = 2;
                // Positions are fractions of the screen, so the find rises by 50 / 768, about
                // 0.065.
                pickup->texture.MoveTo(T::BoardCentre[0], T::BoardCentre[1] - 50.0f / 768.0f, 500);
                pickup->texture.FadeFromTo(0.0f, 1.0f, 100);
            }
            break;
        case 2:
            if (!pickup->texture.IsMoving()) {
                pickup->state = 3;
                pickup->texture.FadeFromTo(pickup->texture.GetAlpha(), 0.0f, 250);
            }
            break;
        case 3:
            if (!pickup->texture.IsAnimating()) {
                pickup->state = 5;
                bonusGameTotal_ += pickup->prize;
            }
            break;
        default:
            break;
        }
    }
    auto done = std::find_if(creditsPickups_.begin(), creditsPickups_.end(),
                             [](const std::unique_ptr<CreditsPickup>& pickup) { return pickup->state == 5; });
    // One finished find is removed in a pass. Others that finished too wait for the next passes,
    // and since state 5 has no case above they are not paid again.
    if (done != creditsPickups_.end()) creditsPickups_.erase(done);
}

// Pays the finds that are still on their way, leaving out those in state 5, whose prize is already
// in the total. The list is emptied, so a second call adds nothing; FinishSearch and CloseSearch
// both rely on that.
void VideoSlotOstrebel::SettleCreditsPickups() {
    for (auto& pickup : creditsPickups_)
        if (pickup->state != 5) bonusGameTotal_ += pickup->prize;
    creditsPickups_.clear();
}

// --- the end ---------------------------------------------------------------------------------------------------

void VideoSlotOstrebel::FinishSearch(bool solved) {
    // Credits finds still floating are the player's before the end's minimum is looked at.
    SettleCreditsPickups();
    bonusState_ = SearchFinished;
    solved_ = solved ? 1 : 0;
    // The consolation is given just for a total of exactly zero, and before the text is set below,
    // so the popup shows the amount that will be awarded.
    if (bonusGameTotal_ == 0) bonusGameTotal_ = T::NothingFoundBets * TotalBet();
    popupImage_ = solved ? "CongratsPopup.png" : "ComeBackPopup.png";
    popup_.SetTexture(BonusGfx(popupImage_));
    popup_.FadeFromTo(0.0f, 1.0f, 750);
    if (endWinText_) endWinText_->SetText(std::to_string(bonusGameTotal_));
    HideNavigation();
    HideRollButton();
}

// Books the result once the end has been seen. An unsolved case leaves searchInProgress_ set, so
// the next StartBonusGame carries on with the suspects cleared so far.
void VideoSlotOstrebel::CloseSearch() {
    SettleCreditsPickups();
    bonusState_ = SearchIdle;
    // A solved case ends here: the next house search deals a new one.
    if (CountUnclearedSuspects() == 0) searchInProgress_ = 0;
    FadeOutOwnSound("Bonus/DrellowBonusMusic.ogg");
    RecordBonusRoundAndShowStats();
    // The win waits for the evaluation of the spin that opened the search (EvaluateScatters).
    AwardBonus();
}

// Runs the same states without the clock or the mouse, using the same step methods so that prizes
// and counters come out by the same rules. It can take over from a search half played by hand,
// whatever state that is in. The guard ends the loop should a state fail to move on.
void VideoSlotOstrebel::PlayBonusAtOnce() {
    // One step a pass; a search has at most five rolls of six steps and thirty picks.
    for (int guard = 0; guard < 10000 && IsBonusRunning(); ++guard) {
        switch (bonusState_) {
        case SearchWelcome:
        case SearchRules:
            // Both popups are passed in one go, and what closing the rules would have done is set
            // directly, without fades.
            popup_.SetAlpha(0.0f);
            rulesClosed_ = 1;
            playerCardImage_.SetTexture(BonusGfx(std::string("PlayerCards/") + T::SuspectNames[playerCard_] + ".png"));
            strikeOuts_[playerCard_].SetAlpha(1.0f);
            bonusState_ = SearchAwaitRoll;
            break;
        case SearchAwaitRoll:
            RollDice();
            break;
        case SearchRolling:
            // RollDice has started the movie, which is not going to be watched here. The steps
            // follow the same rule as in SearchRolling.
            if (diceMovies_[dice_]) diceMovies_[dice_]->Stop();
            movesLeft_ = dice_ + 1;
            bonusState_ = SearchChooseDirection;
            break;
        case SearchChooseDirection: {
            // The way the insta-spin steps is drawn among those open, as a player's might be.
            int open[4] = {};
            // The open ways are packed at the front of the array and one is drawn by remainder:
            // with down and right open, ways is 2, and a random 7 gives index 1, right.
            int ways = 0;
            for (int d = T::DirectionUp; d <= T::DirectionRight; ++d)
                if (CanMove(d)) open[ways++] = d;
            const int direction = ways > 0 ? open[RandomUInt32() % static_cast<uint32_t>(ways)] : -1;
            if (direction < 0) {
                // Nowhere to go: the steps of this roll are lost.
                movesLeft_ = 0;
                ContinueAfterMove();
            } else {
                ChooseDirection(direction);
            }
            break;
        }
        case SearchStepping: {
            int x = 0;
            int y = 0;
            StepTarget(stepDirection_, x, y);
            const OstrebelSquare& target = GetSquare(x, y);
            // stepBegun_ matters when the clock had already started this step: its find has then
            // been dropped, and a second one would pay twice.
            if (!stepBegun_ && !target.revealed && target.type != T::SquareRoom && target.content == T::ContentCredits)
                DropCreditsPickup();
            stepBegun_ = 1;
            // target is a reference into the board, so its state is copied out before CompleteStep
            // can change it.
            const bool unrevealed = target.revealed == 0;
            CompleteStep();
            // There is no clock here to let the find float, so it is paid at once.
            SettleCreditsPickups();
            const OstrebelSquare& square = GetSquare(pieceX_, pieceY_);
            if (square.type == T::SquareRoom && CountUnsearchedObjects(square.room) > 0) {
                currentRoom_ = square.room;
                EnterRoom();
                // EnterRoom has already dealt the boxes, so the two states that just wait for
                // fades are skipped.
                bonusState_ = SearchChooseBox;
            } else if (unrevealed && square.content >= 1 && square.content <= T::WeaponCount) {
                shownWeapon_ = square.content - 1;
                // The same formula as in UpdateBonusGameScreen; the two have to be changed
                // together, or the weapon would pay differently when played at once.
                weaponPrize_ = static_cast<int32_t>(
                    T::WeaponPrizeBets[std::min(std::max(CountFoundWeapons(), 1), T::WeaponCount) - 1] * TotalBet());
                if (developerMode_)
                    Platform::LogLine("Dev Mode: Ostrebel weapon found " + std::to_string(weaponPrize_));
                bonusState_ = SearchWeaponShown;
            } else {
                ContinueAfterMove();
            }
            break;
        }
        case SearchWeaponShown:
            CloseWeaponPopup();
            break;
        case SearchWeaponClosing:
        case SearchLeavingRoom:
            ContinueAfterMove();
            break;
        case SearchEnteringRoom:
        case SearchOpeningBoxes:
            bonusState_ = SearchChooseBox;
            break;
        case SearchChooseBox:
            // The first box is taken each time, so the picks depend on what DealPickBoxes put
            // there.
            ChooseBox(0);
            break;
        case SearchBoxOpening:
        case SearchBoxesShown:
            picksLeft_ = chosenBox_ >= 0 ? boxValues_[chosenBox_] : 1;
            bonusState_ = SearchChooseObject;
            hoveredObject_ = -1;
            break;
        case SearchChooseObject: {
            // Objects are searched in slot order. If the room runs out before the picks do, the
            // remaining picks are dropped and the walk or the end follows.
            int slot = -1;
            for (int s = 0; s < T::ObjectsPerRoom && slot < 0; ++s)
                if (!objects_[T::ObjectsPerRoom * currentRoom_ + s].searched) slot = s;
            if (slot < 0) {
                picksLeft_ = 0;
                if (movesLeft_ == 0 && rollsLeft_ == 0) {
                    FinishSearch(false);
                } else {
                    // The room is left with no fade time, and the next state is chosen directly
                    // without passing through SearchLeavingRoom.
                    LeaveRoom(0);
                    ContinueAfterMove();
                }
                break;
            }
            hoveredObject_ = slot;
            --picksLeft_;
            SearchObject(slot);
            bonusState_ = SearchObjectOpening;
            break;
        }
        case SearchObjectOpening: {
            const OstrebelObject& object = objects_[T::ObjectsPerRoom * currentRoom_ + std::max(hoveredObject_, 0)];
            if (object.hidesCard) {
                ClearSuspect();
            } else {
                bonusGameTotal_ += object.prize;
                if (picksLeft_ > 0) {
                    bonusState_ = SearchChooseObject;
                    hoveredObject_ = -1;
                } else if (movesLeft_ == 0 && rollsLeft_ == 0) {
                    FinishSearch(false);
                } else {
                    LeaveRoom(0);
                    ContinueAfterMove();
                }
            }
            // ClearSuspect may have set SearchLeavingRoom to wait for a fade. There is nothing to
            // wait for here, so the walk goes on in the same pass.
            if (bonusState_ == SearchLeavingRoom) ContinueAfterMove();
            break;
        }
        case SearchSuspectCleared:
            // This case is met when the search is taken over while a found card was waiting for
            // its click.
            ClearSuspect();
            if (bonusState_ == SearchLeavingRoom) ContinueAfterMove();
            break;
        case SearchFinished:
            // CloseSearch sets SearchIdle, which ends the loop, and awards the win without waiting
            // for a click on the end popup.
            CloseSearch();
            break;
        default:
            // A state with no case here ends the search without an award instead of running the
            // guard down.
            bonusState_ = SearchIdle;
            break;
        }
    }
}
