// VideoSlotPomeret: the choice of the bonus game, its end, and the door pick ("Exit Bonus"): one
// round a Bonus symbol of the trigger; five doors hide four monsters and the Exit. A monster door
// pays its own prize, the Exit all five; the prizes rise round by round.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "engine/ControlRegistry.h"
#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotPomeretTables;

// --- the bonus game, either kind ---------------------------------------------------------------------------

void VideoSlotPomeret::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    // bonusTotal_ grows while the game is played; bonusGameTotal_ stays at zero until
    // FinishBonusGame copies the final sum into it.
    bonusTotal_ = 0;
    bonusGameTotal_ = 0;
    // A coin toss, whatever the number of Bonus symbols.
    bonusKind_ = static_cast<int32_t>(RandomUInt32() & 1u);
    // For the door pick this count is the number of picks. The escape reads the count again in
    // SetUpEscape, where it chooses the prize range instead.
    const int count = CountTriggerSymbols();
    if (bonusKind_ == BonusDoorPick) {
        SetUpDoorPick(count);
        if (developerMode_)
            Platform::LogLine("Dev Mode: Pomeret bonus game: the door pick, " + std::to_string(picksLeft_) + " picks");
    } else {
        // SetUpEscape does not touch bonusState_, comeOutDoor_ or promptIndex_, so they are set
        // here. SetUpDoorPick sets its own state.
        bonusState_ = EscapeDirections;
        SetUpEscape();
        comeOutDoor_ = -1;
        promptIndex_ = 0;
        if (developerMode_) Platform::LogLine("Dev Mode: Pomeret bonus game: the escape");
    }
    // The sample of an earlier bonus game is released before the new stream is opened.
    sounds_.bonusMusic.reset();
    auto music = std::make_unique<VarnixSample>();
    music->OpenStreamString(std::string(SoundFolder) + (bonusKind_ == BonusDoorPick
                                                            ? "Bonus/DoorPickemBonus/PomeretDoorPickemMusic.ogg"
                                                            : "Bonus/GirlRunBonus/PomeretGirlRunBonusMusic.ogg"),
                            SoundGroupMusic);
    music->FadeIn(250, 100, FadeInPlayLooped);
    sounds_.bonusMusic = std::move(music);
}

// The door pick handles its own hovering, so it returns early. For the escape the girl's step
// comes first, because that step may hand control back to the player, and the pointer is then
// tested in the same pass.
void VideoSlotPomeret::UpdateBonusGameScreen() {
    // The developer's insta-spin and auto play make the picks at random and pay at once.
    if (developerMode_ && (instaSpin_ || autoPlay_) && bonusState_ != BonusIdle) {
        FinishBonusGameAtOnce();
        return;
    }
    if (bonusKind_ == BonusDoorPick) {
        UpdateDoorPick();
        return;
    }
    // Taken before UpdateEscapeStep, which sets hoveredDoor_ to -1 when the girl has come out.
    // Comparing with the old value makes the sound play when the pointer enters a door, not on
    // each update while it rests there.
    const int32_t hoveredBefore = hoveredDoor_;
    UpdateEscapeStep();
    if (bonusState_ != EscapeWaitingForPick) return;
    const VarnixPoint p = PointerPixels();
    hoveredDoor_ = FindEscapeDoorAt(p.x, p.y);
    if (hoveredDoor_ >= 0 && hoveredDoor_ != hoveredBefore) PlayOwn(sounds_.mouseOver.get());
}

void VideoSlotPomeret::DrawBonusGameScreen() {
    if (bonusKind_ == BonusDoorPick)
        DrawDoorPick();
    else
        DrawEscape();
    if (ControlRegistry::IsCollecting()) RegisterBonusControls();
}

void VideoSlotPomeret::RegisterBonusControls() {
    // For the developers' check (areas of the 800 x 600 space): each door that takes a pick now, the
    // escape's directions and the end of either game (a click anywhere goes on).
    auto area = [](float x, float y, float w, float h) {
        // Turns pixels into fractions of the screen: a width of 131 becomes 131 / 800 = 0.16375.
        return VarnixRect{x / 800.0f, y / 600.0f, w / 800.0f, h / 600.0f};
    };
    const VarnixRect screen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case DoorWaitingForPick: {
        // Picks used plus one: with 3 picks in all and 2 left, this reads "Pick 2".
        const std::string pick = "Pick " + std::to_string(pickCount_ - picksLeft_ + 1) + ": door ";
        // The rectangle must stay the same as the one in FindDoorAt, or the registered area and
        // the area that takes the click would differ.
        for (int d = 0; d < T::DoorCount; ++d)
            ControlRegistry::Register(this, pick + std::to_string(d + 1),
                                      area(T::DoorX[d] + 13.0f, T::DoorY + 24.0f, 131.0f, 352.0f),
                                      {closedDoors_[d], doorHover_});
        break;
    }
    case DoorEndScreen:
        ControlRegistry::Register(this, "Collect", screen, {doorBackground_, congratsFrames_[0]});
        break;
    case EscapeDirections:
        ControlRegistry::Register(this, "Start", screen, {escapeBackground_, escapeDirections_});
        break;
    case EscapeWaitingForPick:
        for (int d = 0; d < T::EscapeDoorCount; ++d) {
            // FindEscapeDoorAt also passes over opened doors, so the doors listed here are those
            // that a click can pick.
            if (escapeDoors_[d].opened) continue;
            const VarnixRect r = EscapeDoorArea(d);
            const int style = std::clamp(escapeDoors_[d].style, 0, 2);
            ControlRegistry::Register(this, "Escape door " + std::to_string(d + 1), area(r.x, r.y, r.width, r.height),
                                      {escapeDoorImages_[style][0], escapeDoorImages_[style][1]});
        }
        break;
    case EscapeGameOver:
        ControlRegistry::Register(this, "Collect", screen, {escapeBackground_, endBox_});
        break;
    default:
        break;
    }
}

// A plain callback carries no object, so context must be the VideoSlotPomeret that is to get the
// event. A null context is ignored.
void VideoSlotPomeret::BonusRoundInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotPomeret*>(context)->OnBonusInput(event);
}

// Turns a click into the next state. The state alone decides what the click means; the animation
// that follows is run by UpdateDoorPick or UpdateEscapeStep from the fields set here.
void VideoSlotPomeret::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || event.controlName != BonusInputName) return;
    const VarnixPoint p = PointerPixels();
    const uint32_t now = Now();
    switch (bonusState_) {
    case DoorWaitingForPick: {
        const int door = FindDoorAt(p.x, p.y);
        if (door < 0) return; // a click beside the doors uses no pick
        // Leaving the waiting state at once means that a second click during the animation falls
        // to the default case and uses no further pick.
        bonusState_ = DoorOpening;
        const uint32_t sound = RandomUInt32() & 3u;
        PlayOwn(sounds_.doorOpen[sound].get());
        // The pick is used up here, but its prize reaches bonusTotal_ only when the doors have
        // closed. GetBonusValueHeld covers the time between. DealDoors later relies on this lower
        // count to find the next round.
        --picksLeft_;
        pickedDoor_ = door;
        doorAnimating_ = 1;
        doorFrame_ = 0;
        doorFrameTime_ = now;
        return;
    }
    case EscapeDirections:
        bonusState_ = EscapeWaitingForPick;
        hoveredDoor_ = -1;
        return;
    case EscapeWaitingForPick: {
        const int door = FindEscapeDoorAt(p.x, p.y);
        if (door < 0) return;
        // Steps through 0, 1, 2 and back to 0. DrawEscape shows a different prompt for each, so
        // the new one appears when the next pick is awaited.
        promptIndex_ = (promptIndex_ + 1) % 3;
        bonusState_ = EscapeRunning;
        pickedDoor_ = door;
        escapeStep_ = GirlRunningStep;
        girlRunning_ = 1;
        escapeFrame_ = 0;
        // She starts towards the door's x even if the door is on another floor; in that case she
        // runs on to the screen's edge, where ChangeGirlFloor turns her. With equal x she faces
        // left, which HasGirlReachedDoor accepts at once on the same floor.
        girlFacingRight_ = escapeDoors_[door].x > girlX_ ? 1 : 0;
        escapeFrameTime_ = now;
        girlMoveTime_ = now;
        return;
    }
    case DoorEndScreen:
    case EscapeGameOver:
        FinishBonusGame();
        return;
    default:
        return; // doors opening or closing, the girl on her way: clicks wait
    }
}

// PlayBonusAtOnce only settles bonusTotal_ and the end state; the win itself is added by
// FinishBonusGame, the same way as after a click on the end screen.
void VideoSlotPomeret::FinishBonusGameAtOnce() {
    PlayBonusAtOnce();
    FinishBonusGame();
}

void VideoSlotPomeret::FinishBonusGame() {
    // Going idle first keeps the game from being paid twice: in this state clicks do nothing and
    // UpdateBonusGameScreen no longer finishes the game at once.
    bonusState_ = BonusIdle;
    // Copied before the win is made and the round recorded, because until now the field still
    // holds the zero from StartBonusGame.
    bonusGameTotal_ = bonusTotal_;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusGameRound();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Pomeret bonus paid " + std::to_string(bonusGameTotal_) + " in a game of kind " +
                          std::to_string(bonusKind_));
    if (sounds_.bonusMusic) sounds_.bonusMusic->Stop();
    if (sounds_.girlRunLoop) sounds_.girlRunLoop->Stop();
    EndBonusScreen();
}

// The sum the player has earned so far, including a pick whose animation has not yet added its
// prize. It changes nothing; PlayBonusAtOnce uses it to settle a pick that is cut short.
int64_t VideoSlotPomeret::GetBonusValueHeld() const {
    int64_t held = bonusTotal_;
    if (pickedDoor_ < 0) return held;
    // The state test below compares enumerator order, so all states from DoorOpening to
    // DoorClosingAfterMonster must stay together in the enum. On the end screen pickedDoor_ is
    // still set, and this test is what keeps the last prize from being counted twice.
    if (bonusKind_ == BonusDoorPick) {
        // A door picked and not yet added: the Exit pays every door of the round, a monster its own.
        if (bonusState_ < DoorOpening || bonusState_ > DoorClosingAfterMonster) return held;
        // With door prizes of 20, 30, 40, 50 and 60, the Exit adds 200, while a monster behind the
        // third door adds 40.
        if (doorContent_[pickedDoor_] == T::DoorExit) {
            for (int32_t prize : doorPrize_)
                held += prize;
        } else {
            held += doorPrize_[pickedDoor_];
        }
        return held;
    }
    // The girl runs to a door or goes through it: its prize is hers, monster or not.
    if (!escapeDoors_[pickedDoor_].opened) held += escapeDoors_[pickedDoor_].prize;
    // An opened door adds nothing here, since UpdateEscapeStep sets opened in the same step that
    // puts the prize into bonusTotal_.
    return held;
}

// Plays the rest of the game with random picks and no animation. It may be entered at any stage,
// so it first settles what is already in progress and then goes on from there.
void VideoSlotPomeret::PlayBonusAtOnce() {
    // A pick under way is made: what it pays is held.
    const bool pickUnderWay = pickedDoor_ >= 0;
    // This must come before pickedDoor_, opened or bonusState_ change, as GetBonusValueHeld reads
    // them to tell what is still unpaid.
    bonusTotal_ = GetBonusValueHeld();
    if (bonusKind_ == BonusDoorPick) {
        // The present deal belongs to the pick just settled, so the next pick needs new doors. If
        // no pick was under way, the deal on the screen is still unused and stands.
        if (pickUnderWay && picksLeft_ > 0) DealDoors();
        while (picksLeft_ > 0) {
            const int door = static_cast<int>(RandomUInt32() % T::DoorCount);
            // Lowered before DealDoors is called below, which works out the round from the picks
            // left.
            --picksLeft_;
            if (doorContent_[door] == T::DoorExit) {
                for (int32_t prize : doorPrize_)
                    bonusTotal_ += prize;
            } else {
                bonusTotal_ += doorPrize_[door];
            }
            if (picksLeft_ > 0) DealDoors();
        }
        // With no door picked, GetBonusValueHeld returns bonusTotal_ as it stands.
        pickedDoor_ = -1;
        bonusState_ = DoorEndScreen;
        return;
    }
    // If the girl has already been caught, the loop below is skipped and nothing more is won.
    bool caught = bonusState_ == EscapeGameOver;
    // The prize of this door is already in the total through GetBonusValueHeld. Marking it opened
    // keeps the loop from paying it again.
    if (pickUnderWay && !escapeDoors_[pickedDoor_].opened) {
        escapeDoors_[pickedDoor_].opened = 1;
        caught = escapeDoors_[pickedDoor_].isSafe == 0;
    }
    // Only safe doors have been opened, so the three monster doors are always there to end it.
    while (!caught) {
        const int door = static_cast<int>(RandomUInt32() % T::EscapeDoorCount);
        EscapeDoor& pick = escapeDoors_[door];
        // An opened door is drawn again without pay, so each door pays at most once.
        if (pick.opened) continue;
        pick.opened = 1;
        // The prize is added before the monster is looked at, because the door that ends the game
        // pays too.
        bonusTotal_ += pick.prize;
        caught = pick.isSafe == 0;
    }
    if (sounds_.girlRunLoop) sounds_.girlRunLoop->Stop();
    // In this step UpdateEscapeStep does nothing, so a run or a door animation that was cut short
    // cannot go on and pay again.
    escapeStep_ = GirlGone;
    bonusState_ = EscapeGameOver;
}

// --- the door pick ----------------------------------------------------------------------------------------

void VideoSlotPomeret::SetUpDoorPick(int picks) {
    const uint32_t now = Now();
    bonusState_ = DoorWaitingForPick;
    hoveredDoor_ = -1;
    doorAnimating_ = 1;
    doorFrame_ = 0;
    doorFrameTime_ = now;
    // Both counts must be set before DealDoors below. Their difference is zero here, which gives
    // the first round's prize range.
    picksLeft_ = picks;
    pickCount_ = picks;
    pickedDoor_ = -1;
    for (int d = 0; d < T::DoorCount; ++d) {
        doorPrize_[d] = 0;
        doorContent_[d] = 0;
    }
    DealDoors();
    congratsFrame_ = 0;
    congratsFrameTime_ = now;
}

// Fills the five doors for one round: contents from the table, prizes by chance, then a shuffle.
// It overwrites the old prizes, so the previous round must have been paid before the call.
void VideoSlotPomeret::DealDoors() {
    // The picks already made (the trigger's count less the picks left) set the prize range.
    const int round = std::clamp(pickCount_ - picksLeft_, 0, 4);
    // With 5 picks in all and 3 left, two are made and the third round reads row 2. The clamp
    // keeps a sixth or later round on row 4.
    const int32_t lo = T::DoorPrizeBounds[round][0];
    const int32_t hi = T::DoorPrizeBounds[round][1];
    // As an example, bounds of 10 and 20 with a line bet of 5: the remainder by 11 gives 0 to 10,
    // so prizes run from 10 to 60 in steps of 5. The upper bound must not be below the lower one,
    // since a difference of -1 would make the divisor zero.
    for (int d = 0; d < T::DoorCount; ++d) {
        doorContent_[d] = T::DealtContents[d];
        // Only the drawn part grows with the bet.
        doorPrize_[d] = lo + static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(hi - lo + 1)) * betPerLine_;
    }
    // Content and prize move together, so a prize stays with the monster or Exit it was dealt to.
    // Drawing the same door twice changes nothing.
    for (int i = 0; i < T::DoorSwaps; ++i) {
        const uint32_t a = RandomUInt32() % T::DoorCount;
        const uint32_t b = RandomUInt32() % T::DoorCount;
        std::swap(doorContent_[a], doorContent_[b]);
        std::swap(doorPrize_[a], doorPrize_[b]);
    }
    const uint32_t now = Now();
    // Prizes of a new round start hidden and in the normal font; UpdateDoorPick shows them as the
    // doors open.
    for (int d = 0; d < T::DoorCount; ++d) {
        doorPrizeShown_[d] = 0;
        doorPrizeGrey_[d] = 0;
        doorPrizeTime_[d] = now;
    }
}

// The area that counts is smaller than the door's place on the screen: it begins 13 to the right
// and 24 below the door's corner. Hovering, clicking and drawing all use this test, so they agree.
// Returns -1 beside the doors.
int VideoSlotPomeret::FindDoorAt(float x, float y) const {
    for (int d = 0; d < T::DoorCount; ++d)
        if (IsPointInRect(x, y, T::DoorX[d] + 13.0f, T::DoorY + 24.0f, 131.0f, 352.0f)) return d;
    return -1;
}

// Runs the round from DoorOpening through the prize, the opening of the other doors, a hold and
// the closing, to DoorRoundEnd. After the first opening the states split into an Exit and a
// monster line. The first switch serves states that wait for the pointer or a timer; the second
// moves doorFrame_ on, one frame a step.
void VideoSlotPomeret::UpdateDoorPick() {
    const uint32_t now = Now();
    switch (bonusState_) {
    case DoorWaitingForPick: {
        const int32_t before = hoveredDoor_;
        const VarnixPoint p = PointerPixels();
        hoveredDoor_ = FindDoorAt(p.x, p.y);
        if (hoveredDoor_ >= 0 && hoveredDoor_ != before) PlayOwn(sounds_.mouseOver.get());
        return;
    }
    case DoorHoldAfterExit:
    case DoorHoldAfterMonster:
        if (now - featureStart_ > HoldMs) {
            bonusState_ = bonusState_ == DoorHoldAfterExit ? DoorClosingAfterExit : DoorClosingAfterMonster;
            // Closing plays the opening frames backwards: doorFrame_ counts down from here, and
            // the round ends when it passes below 0.
            doorFrame_ = 22;
            if (developerMode_) Platform::LogLine("Dev Mode: Pomeret door pick: the doors close");
        }
        return;
    case DoorEndScreen:
        if (now - congratsFrameTime_ > DoorStepMs) {
            congratsFrame_ = (congratsFrame_ + 1) % T::CongratsFrames;
            congratsFrameTime_ = now;
        }
        return;
    default:
        break;
    }
    // All that follows uses pickedDoor_ as an index, so it must name a door.
    if (pickedDoor_ < 0 || pickedDoor_ >= T::DoorCount) return;
    const int32_t content = doorContent_[pickedDoor_];
    const bool exit = content == T::DoorExit;
    // Tested ahead of the frame timer, because this wait is measured from featureStart_ and the
    // looping Exit keeps resetting doorFrameTime_.
    if (bonusState_ == DoorPrizeShowing && now - featureStart_ > HoldMs) {
        for (int n = 0; n < 3; ++n)
            PlayOwn(sounds_.doorOpen[n].get());
        // The counter now belongs to the four other doors, which start shut; DrawDoorPick holds
        // the picked door open by itself meanwhile.
        doorFrame_ = 0;
        doorFrameTime_ = now;
        if (developerMode_) Platform::LogLine("Dev Mode: Pomeret door pick: the other doors open");
        if (exit) {
            bonusState_ = DoorOthersOpenAfterExit;
            for (int m = 0; m < T::MonsterCount; ++m)
                PlayOwn(sounds_.monsterDoor[m].get());
            PlayOwn(sounds_.credits[4].get());
            doorAnimating_ = 1;
        } else {
            bonusState_ = DoorOthersOpenAfterMonster;
        }
        return;
    }
    // The timer restarts from now, so a long pause between updates moves the animation on by one
    // frame and does not skip any.
    if (now - doorFrameTime_ <= DoorStepMs) return;
    doorFrameTime_ = now;
    switch (bonusState_) {
    case DoorOpening: {
        const int limit = exit ? T::ExitDoorFrames - 1 : T::MonsterDoorFrames - 1;
        // Played on the first step, while the counter is still 0; it is raised just below, so the
        // sound is not repeated.
        if (doorFrame_ == 0 && !exit) PlayOwn(sounds_.monsterDoor[content].get());
        if (!doorAnimating_) break;
        if (++doorFrame_ > limit) {
            bonusState_ = DoorPrizeShowing;
            // The counter has passed the last frame and is set back, so that the door stays drawn
            // fully open.
            doorFrame_ = limit;
            doorAnimating_ = 0;
            doorPrizeShown_[pickedDoor_] = 1;
            doorPrizeTime_[pickedDoor_] = now;
            // Starts the HoldMs wait after which the other doors open.
            featureStart_ = now;
            if (developerMode_)
                Platform::LogLine(std::string("Dev Mode: Pomeret door pick: door ") + std::to_string(pickedDoor_ + 1) +
                                  (exit ? " is the Exit" : " hides a monster"));
            PlayOwn(sounds_.credits[T::DoorCreditsSound[content]].get());
        }
        break;
    }
    case DoorPrizeShowing:
        // The open Exit loops its frames 3..8 while its prize shows.
        if (exit && ++doorFrame_ > T::ExitDoorFrames - 1) doorFrame_ = 3;
        break;
    case DoorOthersOpenAfterExit:
    case DoorOthersOpenAfterMonster:
        if (++doorFrame_ > T::MonsterDoorFrames - 1) {
            const bool afterExit = bonusState_ == DoorOthersOpenAfterExit;
            bonusState_ = afterExit ? DoorHoldAfterExit : DoorHoldAfterMonster;
            doorFrame_ = T::MonsterDoorFrames - 1;
            doorAnimating_ = 0;
            for (int d = 0; d < T::DoorCount; ++d) {
                // The picked door's prize is already on show; setting its time again would make it
                // fade in a second time.
                if (d == pickedDoor_) continue;
                doorPrizeShown_[d] = 1;
                // After a monster the other prizes are not won and appear in the grey font. After
                // the Exit all five are won, so they keep the normal one.
                doorPrizeGrey_[d] = afterExit ? 0 : 1;
                doorPrizeTime_[d] = now;
            }
            featureStart_ = now;
        }
        break;
    case DoorClosingAfterExit:
    case DoorClosingAfterMonster: {
        const bool afterExit = bonusState_ == DoorClosingAfterExit;
        // The counter is falling, so the prizes vanish at frame 6, before the doors are shut.
        if (doorFrame_ == 6) {
            for (int d = 0; d < T::DoorCount; ++d) {
                doorPrizeShown_[d] = 0;
                if (!afterExit) doorPrizeGrey_[d] = 0;
            }
        }
        // The closing sounds start two frames before the end: samples 1 to 3 after the Exit, 0 to
        // 2 after a monster.
        if (doorFrame_ == 2) {
            for (int n = afterExit ? 1 : 0; n < (afterExit ? 4 : 3); ++n)
                PlayOwn(sounds_.doorCloses[n].get());
        }
        if (--doorFrame_ < 0) {
            doorFrame_ = 0;
            // The prizes must be added before DoorRoundEnd, which may deal new ones over them and
            // clear pickedDoor_.
            if (afterExit) {
                for (int32_t prize : doorPrize_)
                    bonusTotal_ += prize;
            } else {
                bonusTotal_ += doorPrize_[pickedDoor_];
            }
            DoorRoundEnd();
        }
        break;
    }
    default:
        break;
    }
}

void VideoSlotPomeret::DoorRoundEnd() {
    if (developerMode_)
        Platform::LogLine("Dev Mode: Pomeret door pick: " + std::to_string(bonusTotal_) + " so far, " +
                          std::to_string(picksLeft_) + " picks left");
    // The last round leaves pickedDoor_ as it is; the end screen is outside the range of states in
    // which GetBonusValueHeld adds to the total.
    if (picksLeft_ <= 0) {
        bonusState_ = DoorEndScreen;
        congratsFrame_ = 0;
        congratsFrameTime_ = Now();
        return;
    }
    bonusState_ = DoorWaitingForPick;
    // picksLeft_ was lowered at the click, so this deal already takes the next round's prize
    // range.
    DealDoors();
    pickedDoor_ = -1;
    hoveredDoor_ = -1;
    doorAnimating_ = 1;
}

// --- drawing ------------------------------------------------------------------------------------------------

void VideoSlotPomeret::DrawDoorPick() {
    DrawAt(doorBackground_, 0, 0);
    const VarnixPoint p = PointerPixels();
    const bool exitPicked = pickedDoor_ >= 0 && doorContent_[pickedDoor_] == T::DoorExit;
    // One counter drives doors whose picture sets differ in length. The clamp lets a door with
    // fewer frames rest on its last one while the others go on.
    auto doorFrameImage = [this](int door, int frame) -> const std::string& {
        const int32_t content = doorContent_[door];
        if (content == T::DoorExit) return exitDoorFrames_[std::clamp(frame, 0, T::ExitDoorFrames - 1)];
        return monsterDoorFrames_[std::clamp(content, 0, T::MonsterCount - 1)]
                                 [std::clamp(frame, 0, T::MonsterDoorFrames - 1)];
    };
    switch (bonusState_) {
    case DoorWaitingForPick:
        for (int d = 0; d < T::DoorCount; ++d)
            DrawAt(FindDoorAt(p.x, p.y) == d ? doorHover_ : closedDoors_[d], T::DoorX[d], T::DoorY);
        // No pick has been used yet, so the directions show; in later rounds the shorter prompt
        // takes their place.
        if (picksLeft_ == pickCount_)
            DrawAt(doorDirections_, 86, 489);
        else
            DrawAt(doorChooseAnother_, 170, 14);
        break;
    case DoorOpening:
    case DoorPrizeShowing:
        for (int d = T::DoorCount - 1; d >= 0; --d) {
            if (d == pickedDoor_)
                DrawAt(doorFrameImage(d, doorFrame_), T::DoorX[d], T::DoorY);
            else
                DrawAt(closedDoors_[d], T::DoorX[d], T::DoorY);
        }
        break;
    case DoorOthersOpenAfterExit:
    case DoorHoldAfterExit:
    case DoorClosingAfterExit:
        for (int d = 0; d < T::DoorCount; ++d) {
            int frame = doorFrame_;
            // The Exit was opened first and stays on its last frame while the others open from 0.
            // During the closing it waits there until the counter comes down into its own range.
            if (d == pickedDoor_ && exitPicked &&
                (bonusState_ == DoorOthersOpenAfterExit || doorFrame_ >= T::ExitDoorFrames))
                frame = T::ExitDoorFrames - 1;
            DrawAt(doorFrameImage(d, frame), T::DoorX[d], T::DoorY);
        }
        break;
    case DoorOthersOpenAfterMonster:
    case DoorHoldAfterMonster:
    case DoorClosingAfterMonster:
        for (int d = 0; d < T::DoorCount; ++d) {
            // The picked monster door is held fully open only while the others catch up; from the
            // hold onwards all doors share the counter.
            const bool held = d == pickedDoor_ && bonusState_ == DoorOthersOpenAfterMonster;
            DrawAt(doorFrameImage(d, held ? T::MonsterDoorFrames - 1 : doorFrame_), T::DoorX[d], T::DoorY);
        }
        break;
    case DoorEndScreen:
        for (int d = 0; d < T::DoorCount; ++d)
            DrawAt(closedDoors_[d], T::DoorX[d], T::DoorY);
        break;
    default:
        break;
    }
    // Drawn after all the doors, so that no door covers the digits.
    for (int d = 0; d < T::DoorCount; ++d)
        if (doorPrizeShown_[d]) DrawDoorPrize(d);
    if (bonusState_ == DoorEndScreen) {
        DrawAt(congratsFrames_[congratsFrame_ % T::CongratsFrames], 143, 450);
        if (endTotalText_) {
            endTotalText_->SetText(std::to_string(bonusTotal_));
            endTotalText_->Draw(nullptr);
        }
    }
    // A count beyond the last number picture shows that last picture.
    DrawAt(pickNumbers_[std::clamp(picksLeft_, 0, T::PickNumberImages - 1)], 51, 11);
    if (runningTotalText_) {
        runningTotalText_->SetText(std::to_string(bonusTotal_));
        runningTotalText_->Draw(nullptr);
    }
}

void VideoSlotPomeret::DrawDoorPrize(int door) {
    const int32_t prize = doorPrize_[door];
    if (prize < 1 || !prizeText_) return;
    // Fades in over 765 ms: after 300 ms the value is 100, so alpha is 100 / 255, about 0.39.
    const float alpha = std::clamp(static_cast<float>(Now() - doorPrizeTime_[door]) / 3.0f, 0.0f, 255.0f) / 255.0f;
    // One text area serves all the doors, so the font has to be set for each prize.
    prizeText_->SetFont(doorPrizeGrey_[door] ? doorFontGrey_.get() : doorFont_.get());
    // The digits stand one under the other: thousands, hundreds, tens, units; no leading zeros.
    const int32_t digits[4] = {(prize / 1000) % 10, (prize / 100) % 10, (prize / 10) % 10, prize % 10};
    const float rowY[4] = {131.0f, 201.0f, 271.0f, 341.0f};
    bool started = false;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    for (int i = 0; i < 4; ++i) {
        // Zeros are passed over only until the first digit is drawn. For 305 the thousands are
        // left out, and 3, 0 and 5 stand at rows 201, 271 and 341.
        if (!started && digits[i] == 0 && i < 3) continue;
        started = true;
        prizeText_->SetText(std::to_string(digits[i]));
        prizeText_->SetCentre((T::DoorX[door] + 104.0f) / 800.0f, (T::DoorY + rowY[i]) / 600.0f);
        prizeText_->Draw(&options);
    }
}

// --- helpers --------------------------------------------------------------------------------------------------

VarnixPoint VideoSlotPomeret::PointerPixels() {
    // The pointer comes as fractions of the screen, while the door areas are in pixels: (0.5, 0.5)
    // becomes (400, 300).
    const VarnixPoint p = GetMousePosition();
    return VarnixPoint{p.x * 800.0f, p.y * 600.0f};
}

void VideoSlotPomeret::DrawAt(const std::string& name, float x, float y, float alpha) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    const float w = draw->GetTextureWidth(name);
    const float h = draw->GetTextureHeight(name);
    // A picture without a known size is left out rather than drawn with an empty rectangle.
    if (w <= 0.0f || h <= 0.0f) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageRect(name, x / 800.0f, y / 600.0f, w / 800.0f, h / 600.0f, &options);
}
