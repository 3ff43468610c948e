// VideoSlotPomeret: the escape. Fifteen doors on three floors; twelve hide a prize, three a
// monster. The girl runs to the door picked (changing floors at the screen's edges), collects its
// prize and comes out of another unopened door; a monster catches her, its door's prize is still
// hers, and the bonus is over.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotPomeretTables;

namespace {

// Doors 0..4 stand on the top floor (2), 5..9 on floor 1, 10..14 on the bottom floor (0).
int FloorOfDoor(int door) {
    // Whole-number division groups the doors by five: door 7 gives 2 - 1 = 1, door 12 gives 2 - 2
    // = 0. The argument must be 0 to 14.
    return 2 - door / 5;
}

} // namespace

// Grades a prize by its multiple of the total bet. The highest limit is tested first, so the first
// match is the right one: with a bet of 20, a prize of 130 misses 160 but reaches 120 and gives
// sound 3.
int VideoSlotPomeret::EscapeCreditsSound(int64_t prize, int64_t totalBet) {
    if (prize >= 8 * totalBet) return 4;
    if (prize >= 6 * totalBet) return 3;
    if (prize >= 4 * totalBet) return 2;
    if (prize >= 2 * totalBet) return 1;
    return 0;
}

// Builds the whole board once; unlike the door pick, nothing is dealt again between picks, so
// opened doors and their prizes last until the end.
void VideoSlotPomeret::SetUpEscape() {
    const int count = CountTriggerSymbols();
    for (int d = 0; d < T::EscapeDoorCount; ++d) {
        EscapeDoor& door = escapeDoors_[d];
        door.x = T::EscapeDoorX[d];
        door.y = T::EscapeDoorY[d];
        door.style = static_cast<int32_t>(RandomUInt32() % 3u);
        door.opened = 0;
        // One monster starts on each floor, at its first door. The swaps below only move these
        // marks, so there are three monsters in the end, but they may share a floor.
        door.isSafe = (d == 0 || d == 5 || d == 10) ? 0 : 1;
    }
    // Three or fewer trigger symbols use row 0, four use row 1, five or more row 2.
    const int bounds = count <= 3 ? 0 : count == 4 ? 1 : 2;
    const int32_t lo = T::EscapePrizeBounds[bounds][0];
    // As in the door pick, only the drawn part is multiplied by the line bet. The upper bound must
    // not be below the lower one, or the divisor could become zero.
    const int32_t hi = T::EscapePrizeBounds[bounds][1];
    for (EscapeDoor& door : escapeDoors_)
        door.prize = lo + static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(hi - lo + 1)) * betPerLine_;
    // Safety and prize are swapped together; position and style stay with the door, so the look of
    // a door tells nothing of what is behind it.
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() % T::EscapeDoorCount;
        const uint32_t b = RandomUInt32() % T::EscapeDoorCount;
        std::swap(escapeDoors_[a].isSafe, escapeDoors_[b].isSafe);
        std::swap(escapeDoors_[a].prize, escapeDoors_[b].prize);
    }
    escapeStep_ = GirlIdle;
    girlRunning_ = 0;
    girlFacingRight_ = 0;
    girlSpeed_ = 10;
    girlX_ = 645;
    // girlY_ and girlFloor_ describe the same floor and must be changed together.
    girlY_ = T::FloorY[2];
    escapeFrame_ = 0;
    escapeFrameTime_ = Now();
    girlFloor_ = 2;
    pickedDoor_ = -1;
    hoveredDoor_ = -1;
}

VarnixRect VideoSlotPomeret::EscapeDoorArea(int door) const {
    // The closed door's picture where its size is known, else the table's size.
    float w = T::EscapeDoorWidth;
    float h = T::EscapeDoorHeight;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        const std::string& closed = escapeDoorImages_[0][0];
        // The picture of the first style stands for all three, so each door has an area of the
        // same size whatever its own style.
        if (!closed.empty() && draw->GetTextureWidth(closed) > 0.0f) {
            w = draw->GetTextureWidth(closed);
            h = draw->GetTextureHeight(closed);
        }
    }
    return VarnixRect{static_cast<float>(escapeDoors_[door].x), static_cast<float>(escapeDoors_[door].y), w, h};
}

// Opened doors are passed over, so they neither light up nor take a click. Returns -1 if no
// unopened door is under the point.
int VideoSlotPomeret::FindEscapeDoorAt(float x, float y) const {
    for (int d = 0; d < T::EscapeDoorCount; ++d) {
        const VarnixRect r = EscapeDoorArea(d);
        if (!escapeDoors_[d].opened && IsPointInRect(x, y, r.x, r.y, r.width, r.height)) return d;
    }
    return -1;
}

// The test depends on her direction, because she moves in steps and may pass the door's exact x:
// running left from 645 by 10, she goes from 305 to 295 and has then reached a door at 300. On
// another floor the x does not count.
bool VideoSlotPomeret::HasGirlReachedDoor() const {
    if (pickedDoor_ < 0 || FloorOfDoor(pickedDoor_) != girlFloor_) return false;
    const int32_t doorX = escapeDoors_[pickedDoor_].x;
    return girlFacingRight_ ? girlX_ >= doorX : girlX_ <= doorX;
}

void VideoSlotPomeret::ChangeGirlFloor() {
    // She runs beyond the visible screen before changing floors, so the jump in height is not
    // seen.
    if (girlX_ > -200 && girlX_ < 900) return;
    // She turns at the edge and comes back on the next floor towards the door's floor.
    girlFacingRight_ = girlX_ <= -200 ? 1 : 0;
    // The top and bottom floors both lead to the middle one. From floor 2 to a door on floor 0 she
    // therefore crosses the middle floor and meets two edges. From floor 1 she goes straight to
    // the door's floor.
    if (girlFloor_ == 2 || girlFloor_ == 0) {
        girlFloor_ = 1;
    } else if (pickedDoor_ >= 0 && FloorOfDoor(pickedDoor_) != 1) {
        girlFloor_ = FloorOfDoor(pickedDoor_);
    }
    girlY_ = T::FloorY[girlFloor_];
}

// The door just used must already be marked opened, or she could come out of it again. The door
// found here may hide a monster; it is not opened by this and can still be picked.
void VideoSlotPomeret::PickComeOutDoor() {
    // Only safe doors are opened while the escape goes on, so an unopened door is always found.
    int door = static_cast<int>(RandomUInt32() % T::EscapeDoorCount);
    while (escapeDoors_[door].opened)
        door = static_cast<int>(RandomUInt32() % T::EscapeDoorCount);
    comeOutDoor_ = door;
    girlFloor_ = FloorOfDoor(door);
    girlY_ = T::FloorY[girlFloor_];
    // Her next run starts from this door, so place and floor must be set even though the
    // coming-out pictures are drawn at the door itself.
    girlX_ = escapeDoors_[door].x;
}

// Moves the girl through one step of her way: running, arriving, then entering and coming out, or
// being caught. escapeStep_ holds her animation, and bonusState_ follows it at the turning points,
// so that clicks are taken again once she is back outside.
void VideoSlotPomeret::UpdateEscapeStep() {
    const uint32_t now = Now();
    // A true answer also restarts the timer, so each step asks once per update, and the frame is
    // raised only after that answer.
    auto due = [this, now](uint32_t ms) {
        if (now - escapeFrameTime_ < ms) return false;
        escapeFrameTime_ = now;
        return true;
    };
    auto playAny = [this](std::unique_ptr<VarnixSample>(&bank)[4]) {
        const uint32_t n = RandomUInt32() & 3u;
        PlayOwn(bank[n].get());
    };
    switch (escapeStep_) {
    case GirlIdle:
        if (due(84)) escapeFrame_ = (escapeFrame_ + 1) % T::GirlIdleFrames;
        break;
    case GirlRunningStep:
        // Tested before moving, so a door she already stands at is reached without a step past it.
        if (HasGirlReachedDoor()) {
            escapeStep_ = GirlArriving;
            if (sounds_.girlRunLoop) sounds_.girlRunLoop->Stop();
            PlayOwn(sounds_.girlSkid.get());
            escapeFrame_ = 0;
            escapeFrameTime_ = now;
            break;
        }
        if (girlRunning_) {
            // The loop is started when it is not playing, so it is not begun anew on each update.
            if (sounds_.girlRunLoop && !sounds_.girlRunLoop->IsPlaying()) sounds_.girlRunLoop->PlayLooped(100);
            if (now - girlMoveTime_ > 20) {
                girlX_ += girlFacingRight_ ? girlSpeed_ : -girlSpeed_;
                // Called after each move, so an edge is dealt with before the next test for the
                // door.
                ChangeGirlFloor();
                girlMoveTime_ = now;
            }
        }
        // The run repeats from frame 1; frame 0 is shown just once, at the start.
        if (due(68) && ++escapeFrame_ > T::GirlRunFrames - 1) escapeFrame_ = 1;
        break;
    case GirlArriving:
        if (due(84) && ++escapeFrame_ > T::GirlArriveFrames - 1) {
            bonusState_ = EscapeDoorOpens;
            playAny(sounds_.doorOpen);
            // The door's fate is decided here: a safe door lets her in, and otherwise the monster
            // takes her.
            escapeStep_ = pickedDoor_ >= 0 && escapeDoors_[pickedDoor_].isSafe ? GirlEntering : GirlCaught;
            if (developerMode_)
                Platform::LogLine(std::string("Dev Mode: Pomeret escape: door ") + std::to_string(pickedDoor_ + 1) +
                                  (escapeStep_ == GirlEntering ? " is safe" : " hides a monster"));
            girlRunning_ = 0;
            escapeFrame_ = 0;
        }
        break;
    case GirlEntering:
        if (due(68) && ++escapeFrame_ > T::EnterFrames - 1) {
            escapeFrame_ = T::EnterFrames - 1;
            EscapeDoor& door = escapeDoors_[pickedDoor_];
            // opened and the prize change in the same step, so GetBonusValueHeld sees the prize
            // either as pending or as paid. Opening also has to come before PickComeOutDoor.
            door.opened = 1;
            bonusState_ = EscapePrizeCollected;
            bonusTotal_ += door.prize;
            PlayOwn(sounds_.credits[EscapeCreditsSound(door.prize, TotalBet())].get());
            playAny(sounds_.doorCloses);
            PickComeOutDoor();
            // Cleared only after the prize, its sound and the new door are settled, since door was
            // found through this index.
            pickedDoor_ = -1;
            escapeStep_ = GirlComingOut;
            escapeFrame_ = 0;
        }
        break;
    case GirlComingOut:
        if (!due(68)) break;
        // The frame is tested before it is raised, so each sound plays once: the door opens at
        // frame 0 and closes at frame 5.
        if (escapeFrame_ == 0) playAny(sounds_.doorOpen);
        if (escapeFrame_ == 5) playAny(sounds_.doorCloses);
        if (++escapeFrame_ > T::ComeOutFrames - 1) {
            escapeFrame_ = 0;
            escapeStep_ = GirlIdle;
            bonusState_ = EscapeWaitingForPick;
            hoveredDoor_ = -1;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Pomeret escape: " + std::to_string(bonusTotal_) + " so far");
        }
        break;
    case GirlCaught:
        if (!due(68)) break;
        if (escapeFrame_ == 7) PlayOwn(sounds_.monsterGrab.get());
        if (escapeFrame_ == 12) PlayOwn(sounds_.girlScream.get());
        if (++escapeFrame_ > T::MonsterFrames - 1) {
            escapeFrame_ = T::MonsterFrames - 1;
            EscapeDoor& door = escapeDoors_[pickedDoor_];
            // pickedDoor_ is kept this time, because DrawGirl needs it to leave the monster in the
            // door.
            door.opened = 1;
            bonusTotal_ += door.prize;
            bonusState_ = EscapeGameOver;
            // From this moment DrawEscape times both the reveal of the other doors and the end
            // box.
            featureStart_ = now;
            escapeStep_ = GirlGone;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Pomeret escape: caught, " + std::to_string(bonusTotal_) + " won");
        }
        break;
    default:
        break;
    }
}

// --- drawing ------------------------------------------------------------------------------------------------

void VideoSlotPomeret::DrawEscape() {
    const uint32_t now = Now();
    DrawAt(escapeBackground_, 0, 0);
    const VarnixPoint p = PointerPixels();
    // Doors light up only while a pick is awaited, not while she is running.
    const int hovered = bonusState_ == EscapeWaitingForPick ? FindEscapeDoorAt(p.x, p.y) : -1;
    for (int d = 0; d < T::EscapeDoorCount; ++d) {
        const EscapeDoor& door = escapeDoors_[d];
        DrawAt(escapeDoorImages_[std::clamp(door.style, 0, 2)][d == hovered ? 1 : 0], static_cast<float>(door.x),
               static_cast<float>(door.y));
    }
    // Reaches full strength after 765 ms. It is used only once the game is over, when
    // featureStart_ holds the moment of the catch.
    const float reveal = std::clamp(static_cast<float>(now - featureStart_) / 3.0f, 0.0f, 255.0f) / 255.0f;
    auto drawPrize = [this](VarnixBitmapFont* font, int32_t prize, float x, float y, float alpha) {
        if (!prizeText_ || !font) return;
        prizeText_->SetFont(font);
        prizeText_->SetText(std::to_string(prize));
        prizeText_->SetCentre(x / 800.0f, y / 600.0f);
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        prizeText_->Draw(&options);
    };
    for (const EscapeDoor& door : escapeDoors_) {
        const float x = static_cast<float>(door.x);
        const float y = static_cast<float>(door.y);
        // Opened doors show their prize in full. The others stay shut to the eye until the game is
        // over; then safe ones fade in a grey prize and monsters a grey picture.
        if (door.opened) {
            if (door.isSafe) {
                drawPrize(bonusFont_.get(), door.prize, x + 55, y + 78, 1.0f);
            } else {
                DrawAt(gameOver_, x + 3, y + 10);
                drawPrize(bonusFont_.get(), door.prize, x + 55, y + 135, 1.0f);
            }
        } else if (bonusState_ == EscapeGameOver) {
            if (door.isSafe)
                drawPrize(bonusFontGrey_.get(), door.prize, x + 55, y + 78, reveal);
            else
                DrawAt(gameOverGrey_, x + 3, y + 44, reveal);
        }
    }
    DrawGirl();
    if (bonusState_ == EscapeDirections) DrawAt(escapeDirections_, 76, 183);
    if (bonusState_ == EscapeWaitingForPick) {
        if (promptIndex_ == 0)
            DrawAt(selectADoor_, 220, 170);
        else if (promptIndex_ == 1)
            DrawAt(pickADoor_, 238, 172);
        else
            DrawAt(escapeChooseAnother_, 206, 172);
    }
    if (runningTotalText_) {
        runningTotalText_->SetText(std::to_string(bonusTotal_));
        runningTotalText_->Draw(nullptr);
    }
    // The end box waits 2 seconds, so the revealed doors can be seen, and then fades in over 1275
    // ms: at 2500 ms the value is 500 * 0.2 = 100, an alpha of about 0.39.
    if (bonusState_ == EscapeGameOver && now - featureStart_ >= 2000) {
        const float alpha = std::clamp(static_cast<float>(now - featureStart_ - 2000) * 0.2f, 0.0f, 255.0f) / 255.0f;
        DrawAt(endBox_, 125, 65, alpha);
        if (endTotalText_) {
            endTotalText_->SetText(std::to_string(bonusTotal_));
            Varnix2DDrawOptions options;
            options.alpha = alpha;
            endTotalText_->Draw(&options);
        }
    }
}

void VideoSlotPomeret::DrawGirl() {
    const float x = static_cast<float>(girlX_);
    const float y = static_cast<float>(girlY_);
    // The run and arrival pictures come in two sets, 0 facing left and 1 facing right.
    const int side = girlFacingRight_ ? 1 : 0;
    switch (escapeStep_) {
    case GirlIdle:
        DrawAt(girlIdleFrames_[std::clamp(escapeFrame_, 0, T::GirlIdleFrames - 1)], x, y);
        break;
    case GirlRunningStep:
        DrawAt(girlRunFrames_[side][std::clamp(escapeFrame_, 0, T::GirlRunFrames - 1)], x, y);
        break;
    case GirlArriving:
        DrawAt(girlArriveFrames_[side][std::clamp(escapeFrame_, 0, T::GirlArriveFrames - 1)], x, y);
        break;
    // In these steps the pictures are drawn at the door and in its own style, not at girlX_, which
    // may lie a little past the door.
    case GirlEntering:
    case GirlCaught:
        if (pickedDoor_ >= 0) {
            const EscapeDoor& door = escapeDoors_[pickedDoor_];
            const int style = std::clamp(door.style, 0, 2);
            const std::string& frame = escapeStep_ == GirlEntering
                                           ? enterFrames_[style][std::clamp(escapeFrame_, 0, T::EnterFrames - 1)]
                                           : monsterFrames_[style][std::clamp(escapeFrame_, 0, T::MonsterFrames - 1)];
            DrawAt(frame, static_cast<float>(door.x), static_cast<float>(door.y));
        }
        break;
    case GirlComingOut:
        // pickedDoor_ is already -1 in this step, so the door comes from comeOutDoor_.
        if (comeOutDoor_ >= 0) {
            const EscapeDoor& door = escapeDoors_[comeOutDoor_];
            DrawAt(comeOutFrames_[std::clamp(door.style, 0, 2)][std::clamp(escapeFrame_, 0, T::ComeOutFrames - 1)],
                   static_cast<float>(door.x), static_cast<float>(door.y));
        }
        break;
    default:
        break; // caught: the monster's last frame stays in the door
    }
    // Drawn from the door alone, so it also holds when PlayBonusAtOnce has set GirlGone without
    // the animation; if no door is picked, nothing is drawn.
    if (escapeStep_ == GirlGone && pickedDoor_ >= 0) {
        const EscapeDoor& door = escapeDoors_[pickedDoor_];
        DrawAt(monsterFrames_[std::clamp(door.style, 0, 2)][T::MonsterFrames - 1], static_cast<float>(door.x),
               static_cast<float>(door.y));
    }
}
