// VideoSlotBeldrossa: the turkey shoot, the bonus game on screen 3. Twenty turkeys are built with
// their prizes, hidden chickens and scares; each click shoots one; a shot turkey runs off, reveals its
// chickens, may scare revealed chickens away and sends its prize to the win display. The game ends
// when the revealed chickens are all gone (after the third shot at the earliest) or when every
// turkey is shot (1000 line bets more).
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotBeldrossaTables;

namespace {

// Several of these are the first of a block in movies_: the turkey run has 2 movies (8 and 9),
// chickens gone 3 (11 to 13), congratulations 4 (14 to 17) and directions 3 (18 to 20). The random
// index added to each must stay inside its block.
constexpr int TurkeyRunMovie = 8;
constexpr int ChickenRunMovie = 10;
constexpr int ChickensGoneMovie = 11;
constexpr int CongratsMovie = 14;
constexpr int DirectionsMovie = 18;
constexpr int SampleChickenRun = 13;
constexpr int SampleMouseOver = 18;
constexpr int SampleTurkeyRun = 19;
constexpr int SampleCredits = 24;
constexpr int SampleAmbience = 29;

// 500 ms and a few more, as the idle pauses are drawn.
int32_t DrawPauseLength() {
    // The unsigned product wraps at 32 bits before the remainder is taken, which is what makes the
    // remainder vary; an unwrapped multiple of 500 would leave 0. The result lies in 500..504.
    return 500 + static_cast<int32_t>((RandomUInt32() * 500u) % 5u);
}

} // namespace

// Rewinds before playing, so a movie shared by several uses begins at frame 0 each time. A null
// movie is ignored.
void VideoSlotBeldrossa::Restart(VarnixBinkVideo* movie, bool loop) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(loop);
}

// Null, closed and stopped all count as not playing, so a stage waiting for a movie that is absent
// goes on and does not hang.
bool VideoSlotBeldrossa::IsMoviePlaying(const VarnixBinkVideo* movie) {
    return movie && movie->IsOpen() && movie->IsPlaying();
}

std::string VideoSlotBeldrossa::IdleImage(bool turkey, int animation, int frame) const {
    const int a = std::clamp(animation, 0, T::IdleAnimations - 1);
    const int f = std::clamp(frame, 0, T::IdleFrames - 1);
    return turkey ? turkeyIdleImages_[a][f] : chickenIdleImages_[a][f];
}

// Sets up a fresh game and waits in ShootDirections. From there a click leads to ShootAiming, a
// hit to ShootShot, and DecideAfterShot either returns to aiming or opens the end box, where a
// last click calls FinishTurkeyShoot.
void VideoSlotBeldrossa::StartBonusGame() {
    Base::StartBonusGame();
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    bonusStage_ = ShootDirections;
    if (developerMode_) Platform::LogLine("Dev Mode: Beldrossa turkey shoot triggered");
    BuildTurkeys();
    chickens_.clear();
    creditPopups_.clear();
    // The chicken list has just been emptied, so this is 0. The chickens-gone ending needs a value
    // above 0 and so stays out of reach until a shot has revealed some.
    chickensAtLastScore_ = CountIdleChickens();
    // Loops for the whole game, because all fleeing chickens show this one movie.
    Restart(movies_[ChickenRunMovie].get(), true);
    for (int movie : {T::TopTurkeyCounterMovie, T::TopChickenCounterMovie}) {
        // Each counter draws its own hold in 1500..2500, so the two loops need not run in step.
        const uint32_t hold = 1500 + RandomUInt32() % 1001;
        if (movies_[movie]) {
            movies_[movie]->SetEndHold(hold);
            Restart(movies_[movie].get(), true);
        }
    }
    boxTexture_.SetTexture(directionsImage_);
    boxTexture_.SetPosition(Nx(T::BoxCentre[0]), Ny(T::BoxCentre[1]));
    boxTexture_.FadeFromTo(0.0f, 1.0f, 500);
    ShowInfoBox(InfoDirections, static_cast<int>(RandomUInt32() % 3), 2000);
    hoveredTurkey_ = -1;
    runningTurkeys_ = busyChickens_ = busyPopups_ = 0;
    for (int sample : {T::SampleBonusMusic, SampleAmbience}) {
        if (!ownSamples_[sample]) continue;
        // The volume goes to 0 first so that the fade-in starts from silence.
        ownSamples_[sample]->SetVolume(0);
        ownSamples_[sample]->FadeIn(500, 100, FadeInPlayLooped);
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotBeldrossa::ShowInfoBox(int kind, int index, uint32_t endHold) {
    infoBoxKind_ = kind;
    infoBoxIndex_ = index;
    const int first = kind == InfoDirections     ? DirectionsMovie
                      : kind == InfoChickensGone ? ChickensGoneMovie
                                                 : CongratsMovie;
    VarnixBinkVideo* movie = movies_[first + index].get();
    if (movie) {
        movie->SetEndHold(endHold);
        Restart(movie, true);
        infoBoxTexture_.SetBinkVideo(movie);
    }
    infoBoxTexture_.SetPosition(Nx(T::InfoBoxCentre[0]), Ny(T::InfoBoxCentre[1]));
    infoBoxTexture_.FadeFromTo(0.0f, 1.0f, 500);
}

// Draws everything about the twenty turkeys up front, so prizes, hidden chickens and scares are
// fixed before the first shot.
void VideoSlotBeldrossa::BuildTurkeys() {
    turkeys_.clear();
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::TurkeyCount; ++i) {
        BeldrossaTurkey t;
        t.place = i;
        t.hiddenChickens = T::HiddenChickenDraw[RandomUInt32() % 6];
        // More hidden chickens mean a larger prize. At a line bet of 2 a turkey hiding 3 chickens
        // is worth 15 * 2 * 4 = 120, one hiding none 30.
        t.prize = T::TurkeyPrizePerLineBet * betPerLine_ * (t.hiddenChickens + 1);
        t.idleAnimation = static_cast<int32_t>(RandomUInt32() % 3);
        t.idleFrame = static_cast<int32_t>(RandomUInt32() % 30);
        t.runMovie = static_cast<int32_t>(RandomUInt32() & 1);
        t.scareCount = static_cast<int32_t>(RandomUInt32() % 5);
        t.pauseLength = DrawPauseLength();
        // The subtraction binds tighter than the comparison, so the sprite is flipped when the
        // random low bit is 0.
        const bool flip = 1 - (RandomUInt32() & 1) != 0;
        t.timeStamp = now;
        const T::TurkeyPlace& place = T::TurkeyPlaces[i];
        t.sprite.SetTexture(IdleImage(true, t.idleAnimation, t.idleFrame));
        t.sprite.SetScale(place.scale);
        t.sprite.SetPosition(Nx(place.x), Ny(place.y));
        t.sprite.SetFlipX(flip);
        // The hit rectangle is kept apart from the sprite and does not follow it when ShootTurkey
        // shifts it. Chickens and prize therefore appear where the turkey stood.
        t.hitX = Nx(place.hitX);
        t.hitY = Ny(place.hitY);
        t.hitW = Nx(place.hitW);
        t.hitH = Ny(place.hitH);
        turkeys_.push_back(t);
    }
    // Back to front: the list is drawn in order.
    std::stable_sort(turkeys_.begin(), turkeys_.end(),
                     [](const BeldrossaTurkey& a, const BeldrossaTurkey& b) { return a.sprite.y < b.sprite.y; });
}

// Turkey states: 0 standing, 1 running off, 2 gone. A turkey stops counting as live the moment it
// is shot, before its prize is paid.
int VideoSlotBeldrossa::CountLiveTurkeys() const {
    return static_cast<int>(
        std::count_if(turkeys_.begin(), turkeys_.end(), [](const BeldrossaTurkey& t) { return t.state == 0; }));
}

// State 0 is a chicken that stays. One that has been scared no longer counts, even while it still
// waits to run.
int VideoSlotBeldrossa::CountIdleChickens() const {
    return static_cast<int>(
        std::count_if(chickens_.begin(), chickens_.end(), [](const BeldrossaChicken& c) { return c.state == 0; }));
}

// The edges belong to the rectangle, and shot turkeys are passed over. Where rectangles overlap,
// the first in the list wins, the one with the smaller y. Returns -1 for a miss.
int VideoSlotBeldrossa::FindTurkeyAt(float x, float y) const {
    for (size_t i = 0; i < turkeys_.size(); ++i) {
        const BeldrossaTurkey& t = turkeys_[i];
        if (t.state == 0 && x >= t.hitX && x <= t.hitX + t.hitW && y >= t.hitY && y <= t.hitY + t.hitH)
            return static_cast<int>(i);
    }
    return -1;
}

// The three update calls come first because they recount runningTurkeys_, busyChickens_ and
// busyPopups_, which the ShootShot stage reads below.
void VideoSlotBeldrossa::UpdateBonusGameScreen() {
    UpdateTurkeys();
    UpdateChickens();
    UpdateCreditPopups();
    for (int movie : {ChickenRunMovie, T::TopChickenCounterMovie, T::TopTurkeyCounterMovie})
        if (movies_[movie]) movies_[movie]->Update();
    if (VarnixBinkVideo* info = infoBoxTexture_.GetBinkVideo()) info->Update();
    boxTexture_.Update();
    infoBoxTexture_.Update();
    if (developerMode_ && (instaSpin_ || autoPlay_) && IsTurkeyShootRunning()) {
        // The developer's insta-spin and auto play: the shoot played at once and its end box taken.
        PlayTurkeyShootOutAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (bonusStage_) {
    case ShootAiming: {
        const int under = FindTurkeyAt(GetMouseX(), GetMouseY());
        // Hovering adds 0.1 to the scale and leaving takes 0.1 away, so the two must stay paired.
        // When the mouse goes straight from one turkey to another, the old one is shrunk before
        // hoveredTurkey_ is overwritten.
        if (under >= 0 && under != hoveredTurkey_) {
            if (hoveredTurkey_ >= 0)
                turkeys_[static_cast<size_t>(hoveredTurkey_)].sprite.SetScale(
                    turkeys_[static_cast<size_t>(hoveredTurkey_)].sprite.GetScale() - 0.1f);
            PlayOwn(SampleMouseOver);
            turkeys_[static_cast<size_t>(under)].sprite.SetScale(
                turkeys_[static_cast<size_t>(under)].sprite.GetScale() + 0.1f);
            hoveredTurkey_ = under;
        } else if (under < 0 && hoveredTurkey_ >= 0) {
            turkeys_[static_cast<size_t>(hoveredTurkey_)].sprite.SetScale(
                turkeys_[static_cast<size_t>(hoveredTurkey_)].sprite.GetScale() - 0.1f);
            hoveredTurkey_ = -1;
        }
        break;
    }
    case ShootShot:
        // The timer is pushed forward while anything still moves, so the 750 ms of quiet count
        // from the last busy frame.
        if (runningTurkeys_ != 0 || busyChickens_ != 0 || busyPopups_ != 0)
            stateTimer_ = now;
        else if (now - stateTimer_ > T::QuietBeforeNextShotMs)
            DecideAfterShot();
        break;
    default:
        break;
    }
}

// Picks the next stage once a shot has played out. With 19 or 18 turkeys standing the game simply
// goes on; from 17 down the chickens are checked first, then whether a turkey is left.
void VideoSlotBeldrossa::DecideAfterShot() {
    const int live = CountLiveTurkeys();
    if (live > T::TurkeyCount - 3) {
        // Fewer than three shot: the game goes on whatever the chickens did.
        bonusStage_ = ShootAiming;
        // The index still names the turkey just shot. Left in place, the next mouse move would
        // rescale that one.
        hoveredTurkey_ = -1;
    } else if (chickensAtLastScore_ > 0 && CountIdleChickens() == 0) {
        EndWithChickensGone();
    } else if (live > 0) {
        bonusStage_ = ShootAiming;
        hoveredTurkey_ = -1;
    } else {
        EndWithTurkeysGone();
    }
}

// Ends the game without a bonus; what has been won so far stays in bonusGameTotal_. The box fades
// from its present alpha, so there is no jump if an earlier fade is unfinished.
void VideoSlotBeldrossa::EndWithChickensGone() {
    bonusStage_ = ShootEndBox;
    boxTexture_.SetTexture(endChickensGoneImage_);
    boxTexture_.SetPosition(Nx(T::BoxCentre[0]), Ny(T::BoxCentre[1]));
    boxTexture_.FadeFromTo(boxTexture_.GetAlpha(), 1.0f, 500);
    ShowInfoBox(InfoChickensGone, static_cast<int>(RandomUInt32() % 3), 2500);
}

void VideoSlotBeldrossa::EndWithTurkeysGone() {
    // The cast comes before the multiplication, so the product is computed in 64 bits. A line bet
    // of 5 adds 5000.
    bonusGameTotal_ += static_cast<int64_t>(T::AllTurkeysBonusPerLineBet) * betPerLine_;
    bonusStage_ = ShootEndBox;
    boxTexture_.SetTexture(endTurkeysGoneImage_);
    boxTexture_.SetPosition(Nx(T::BoxCentre[0]), Ny(T::BoxCentre[1]));
    boxTexture_.FadeFromTo(boxTexture_.GetAlpha(), 1.0f, 500);
    ShowInfoBox(InfoTurkeysGone, static_cast<int>(RandomUInt32() & 3), 2500);
}

// Static bridge from the callback to the object: context has to be the VideoSlotBeldrossa itself,
// since the cast is not checked.
void VideoSlotBeldrossa::BonusRoundInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotBeldrossa*>(context)->OnBonusRoundEvent(event);
}

// Reacts to the release of the left button. The first click just closes the directions and does
// not shoot, even if a turkey lies under it.
void VideoSlotBeldrossa::OnBonusRoundEvent(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    switch (bonusStage_) {
    case ShootDirections:
        bonusStage_ = ShootAiming;
        infoBoxTexture_.FadeFromTo(infoBoxTexture_.GetAlpha(), 0.0f, 500);
        boxTexture_.FadeFromTo(boxTexture_.GetAlpha(), 0.0f, 500);
        break;
    case ShootAiming: {
        const int turkey = FindTurkeyAt(event.x, event.y);
        if (turkey < 0) return;
        // Taken from the click's own position, not from the last hover. It must stay set until the
        // shot is decided, because SpawnCreditPopup reads the prize through it.
        hoveredTurkey_ = turkey;
        // Leaving ShootAiming blocks further clicks until DecideAfterShot opens the next shot.
        bonusStage_ = ShootShot;
        ShootTurkey();
        stateTimer_ = timeGetTime();
        break;
    }
    case ShootEndBox:
        // A click during the box's fade is ignored, so the ending cannot be dismissed before it is
        // fully shown.
        if (!boxTexture_.IsAnimating()) FinishTurkeyShoot();
        break;
    default:
        break;
    }
}

// Starts the run of the turkey in hoveredTurkey_. Scoring is left to UpdateTurkeys, which waits
// for a given frame of the run movie.
void VideoSlotBeldrossa::ShootTurkey() {
    if (hoveredTurkey_ < 0 || hoveredTurkey_ >= static_cast<int>(turkeys_.size())) return;
    BeldrossaTurkey& t = turkeys_[static_cast<size_t>(hoveredTurkey_)];
    t.state = 1;
    VarnixBinkVideo* run = movies_[TurkeyRunMovie + t.runMovie].get();
    if (run) run->ShowFrame(0);
    // The shift grows with the sprite's current scale: at 0.5 it is 182.5 pixels. A flipped turkey
    // is moved right, an unflipped one left.
    const float shift = Nx(T::TurkeyRunShiftPixels * t.sprite.GetScale());
    t.sprite.SetPosition(t.sprite.IsFlippedX() ? t.sprite.x + shift : t.sprite.x - shift, t.sprite.y);
    if (run) {
        t.sprite.SetBinkVideo(run);
        run->Play(false);
    }
    ++runningTurkeys_;
    PlayOneOf(SampleTurkeyRun, 5);
    if (developerMode_) Platform::LogLine("Dev Mode: Beldrossa turkey shot " + std::to_string(t.prize));
}

// Recounts runningTurkeys_ from zero on each call. A standing turkey steps through 30 still images
// at 68 ms each, about two seconds a round, and after a round has one chance in three of pausing.
void VideoSlotBeldrossa::UpdateTurkeys() {
    runningTurkeys_ = 0;
    const uint32_t now = timeGetTime();
    for (size_t i = 0; i < turkeys_.size(); ++i) {
        BeldrossaTurkey& t = turkeys_[i];
        t.sprite.Update();
        if (t.state == 0) {
            if (t.paused) {
                // Unsigned subtraction keeps the elapsed time right when the millisecond clock
                // wraps past its maximum.
                if (now - t.timeStamp > static_cast<uint32_t>(t.pauseLength)) {
                    t.paused = 0;
                    t.timeStamp = now;
                }
            } else if (now - t.timeStamp >= T::IdleFrameMs) {
                if (++t.idleFrame > T::IdleFrames - 1) {
                    t.idleFrame = 0;
                    if (RandomUInt32() % 3 == 0) {
                        t.paused = 1;
                        t.pauseLength = DrawPauseLength();
                    }
                }
                t.timeStamp = now;
            }
            t.sprite.SetTexture(IdleImage(true, t.idleAnimation, t.idleFrame));
        } else if (t.state == 1) {
            ++runningTurkeys_;
            VarnixBinkVideo* run = movies_[TurkeyRunMovie + t.runMovie].get();
            // Must come before the end-of-movie test: once the state is 2 this branch is not
            // entered again, and an unscored turkey would lose its prize.
            if (!t.scored && MovieReachedFrameOrStopped(run, T::TurkeyScoreFrame)) ScoreTurkey(static_cast<int>(i));
            if (IsMoviePlaying(run)) {
                run->Update();
            } else {
                t.state = 2;
                t.sprite.SetTexture("");
            }
        }
    }
}

// The order matters: the new chickens are added, then counted into chickensAtLastScore_, and after
// that some may be scared off. Counting later would hide from DecideAfterShot that there were
// chickens to lose.
void VideoSlotBeldrossa::ScoreTurkey(int turkey) {
    BeldrossaTurkey& t = turkeys_[static_cast<size_t>(turkey)];
    SpawnChickens(turkey);
    chickensAtLastScore_ = CountIdleChickens();
    const int live = CountLiveTurkeys();
    // Scares start with the fourth shot and stop with the last.
    if (live > 0 && live < T::TurkeyCount - 3 && CountIdleChickens() > 0 && t.scareCount > 0) ReleaseChickens(turkey);
    t.scored = 1;
    SpawnCreditPopup(t.hitX + t.hitW / 2.0f, t.hitY + t.hitH / 2.0f);
}

// The number hidden selects the layout: 2 chickens use ChickenOffsets[1], entries 0 and 1. With
// none hidden the loop does not run.
void VideoSlotBeldrossa::SpawnChickens(int turkey) {
    const BeldrossaTurkey& t = turkeys_[static_cast<size_t>(turkey)];
    const int count = std::clamp(t.hiddenChickens, 0, 3);
    const uint32_t now = timeGetTime();
    const float centreX = t.hitX + t.hitW / 2.0f;
    const float centreY = t.hitY + t.hitH / 2.0f;
    // The turkey's index is its rank from back to front, so chickens behind the first 8 turkeys
    // are drawn smallest and those from index 15 on at full size.
    const float scale = turkey < 8 ? 0.6f : turkey < 15 ? 0.75f : 1.0f;
    for (int k = 0; k < count; ++k) {
        BeldrossaChicken c;
        c.idleAnimation = static_cast<int32_t>(RandomUInt32() % 3);
        c.idleFrame = static_cast<int32_t>(RandomUInt32() % 30);
        c.timeStamp = now;
        c.turkey = turkey;
        const bool flip = 1 - (RandomUInt32() & 1) != 0;
        c.sprite.SetTexture(IdleImage(false, c.idleAnimation, c.idleFrame));
        c.sprite.SetFlipX(flip);
        c.sprite.SetPosition(centreX + Nx(T::ChickenOffsets[count - 1][k][0]),
                             centreY + Ny(T::ChickenOffsets[count - 1][k][1]));
        c.sprite.SetScale(scale);
        c.sprite.FadeFromTo(0.0f, 1.0f, 250);
        chickens_.push_back(c);
    }
    // Keeps the list in drawing order. Positions in chickens_ change here, so an index must not be
    // held across this call.
    std::stable_sort(chickens_.begin(), chickens_.end(),
                     [](const BeldrossaChicken& a, const BeldrossaChicken& b) { return a.sprite.y < b.sprite.y; });
}

// Scares off randomly chosen idle chickens. With 5 idle, 2 of them just revealed, and a scareCount
// of 4, min(5 - 2, 4) lets 3 go; a result of 0 or less lets none go. The limit is on the number,
// and the new ones can be among those picked.
void VideoSlotBeldrossa::ReleaseChickens(int turkey) {
    const BeldrossaTurkey& t = turkeys_[static_cast<size_t>(turkey)];
    // Never more than the idle chickens other than the ones it has just revealed.
    const int n = std::min(CountIdleChickens() - t.hiddenChickens, t.scareCount);
    const uint32_t now = timeGetTime();
    for (int k = 0; k < n; ++k) {
        size_t index = 0;
        // Draws again until an idle chicken comes up. This ends because n does not exceed the idle
        // count, so one is left for each pass.
        do {
            index = RandomUInt32() % static_cast<uint32_t>(chickens_.size());
        } while (chickens_[index].state != 0);
        chickens_[index].state = 1;
        chickens_[index].timeStamp = now;
        // A delay of 1000 to 3000 ms in steps of 250, so that the chickens do not all start
        // together.
        chickens_[index].runDelay = 1000 + 250 * static_cast<int32_t>(RandomUInt32() % 9);
    }
}

// Chicken states: 0 idle, 1 scared and waiting, 2 running, 3 gone. All but the idle ones count as
// busy, so the next shot waits until the last runner has left the list.
void VideoSlotBeldrossa::UpdateChickens() {
    busyChickens_ = 0;
    const uint32_t now = timeGetTime();
    for (BeldrossaChicken& c : chickens_) {
        c.sprite.Update();
        switch (c.state) {
        case 0:
            if (c.paused) {
                if (now - c.timeStamp > static_cast<uint32_t>(c.pauseLength)) {
                    c.paused = 0;
                    c.timeStamp = now;
                }
            } else if (now - c.timeStamp >= T::IdleFrameMs) {
                if (++c.idleFrame > T::IdleFrames - 1) {
                    c.idleFrame = 0;
                    if (RandomUInt32() % 3 == 0) {
                        c.paused = 1;
                        c.pauseLength = DrawPauseLength();
                    }
                }
                c.timeStamp = now;
            }
            c.sprite.SetTexture(IdleImage(false, c.idleAnimation, c.idleFrame));
            break;
        case 1:
            ++busyChickens_;
            if (now - c.timeStamp > static_cast<uint32_t>(c.runDelay)) {
                c.state = 2;
                PlayOneOf(SampleChickenRun, 5);
                if (movies_[ChickenRunMovie]) c.sprite.SetBinkVideo(movies_[ChickenRunMovie].get());
                // The target lies a full screen width away, which takes the chicken past the edge
                // from wherever it stands. Flipped chickens run left, the others right.
                c.sprite.MoveToAtSpeed(c.sprite.IsFlippedX() ? c.sprite.x - 1.0f : c.sprite.x + 1.0f, c.sprite.y,
                                       0.75f);
            }
            break;
        case 2:
            ++busyChickens_;
            // Gone once it has stopped or is well outside the 1024 pixel width, at -65 or 1080.
            if (!c.sprite.IsMoving() || c.sprite.x <= Nx(-65.0f) || c.sprite.x >= Nx(1080.0f)) c.state = 3;
            break;
        default:
            ++busyChickens_;
            break;
        }
    }
    // One gone chicken leaves the list a frame.
    const auto gone =
        std::find_if(chickens_.begin(), chickens_.end(), [](const BeldrossaChicken& c) { return c.state == 3; });
    if (gone != chickens_.end()) chickens_.erase(gone);
}

// Shows the prize of the turkey in hoveredTurkey_ at the given point, or 0 if that index is not
// valid. The value is not added to the total here.
void VideoSlotBeldrossa::SpawnCreditPopup(float x, float y) {
    BeldrossaCreditPopup popup;
    popup.value = hoveredTurkey_ >= 0 && hoveredTurkey_ < static_cast<int>(turkeys_.size())
                      ? turkeys_[static_cast<size_t>(hoveredTurkey_)].prize
                      : 0;
    popup.text = std::make_unique<VarnixTextArea>();
    popup.text->Create(Nx(T::WinDisplay[0]), Ny(T::WinDisplay[1]), Nx(T::WinDisplay[2]), Ny(T::WinDisplay[3]));
    popup.text->SetFont(winFont_.get());
    popup.text->SetAlignment(T::AlignCentreMiddle);
    popup.text->SetText(std::to_string(popup.value));
    // The sprite gets a plain pointer while popup.text owns the area. The area lives on the heap,
    // so its address does not change when the pop-up is moved into the list.
    popup.sprite.SetTextArea(popup.text.get());
    popup.sprite.SetPosition(x, y);
    popup.sprite.FadeFromTo(0.0f, 1.0f, 250);
    popup.state = 1;
    popup.startTime = timeGetTime();
    creditPopups_.push_back(std::move(popup));
    PlayOneOf(SampleCredits, 5);
}

// A pop-up stands for showTime, flies to the win display in 750 ms and shrinks away in 250 ms.
void VideoSlotBeldrossa::UpdateCreditPopups() {
    const uint32_t now = timeGetTime();
    for (BeldrossaCreditPopup& p : creditPopups_) {
        p.sprite.Update();
        if (p.state == 1) {
            if (now - p.startTime > static_cast<uint32_t>(p.showTime)) {
                p.state = 2;
                p.sprite.MoveTo(Nx(T::WinDisplayCentre[0]), Ny(T::WinDisplayCentre[1]), 750);
            }
        } else if (p.state == 2) {
            if (!p.sprite.IsAnimating()) {
                p.state = 3;
                p.sprite.ScaleFromTo(1.0f, 0.0f, 250);
            }
        } else if (p.state == 3) {
            if (!p.sprite.IsAnimating()) {
                // The prize joins the total at this point, in step with the number vanishing into
                // the display. State 5 then marks it as paid, so it is not added twice.
                bonusGameTotal_ += p.value;
                p.state = 5;
            }
        }
    }
    const auto done = std::find_if(creditPopups_.begin(), creditPopups_.end(),
                                   [](const BeldrossaCreditPopup& p) { return p.state == 5; });
    if (done != creditPopups_.end()) creditPopups_.erase(done);
    // A flag rather than a count, set after the erase so that it drops in the same frame as the
    // last pop-up.
    busyPopups_ = creditPopups_.empty() ? 0 : 1;
}

// Settles what is in motion without waiting, leaving the totals and chickens as if the animations
// had run out.
void VideoSlotBeldrossa::CollectTurkeyShootAtOnce() {
    // A turkey shot and still running scores now; the pop-ups on their way count once.
    for (size_t i = 0; i < turkeys_.size(); ++i) {
        BeldrossaTurkey& t = turkeys_[i];
        if (t.state != 1) continue;
        if (!t.scored) {
            // ScoreTurkey's pop-up reads its value through hoveredTurkey_, so the index must name
            // this turkey first. That pop-up is then paid by the loop over creditPopups_ below.
            hoveredTurkey_ = static_cast<int>(i);
            ScoreTurkey(static_cast<int>(i));
        }
        t.state = 2;
        t.sprite.SetTexture("");
    }
    runningTurkeys_ = 0;
    for (const BeldrossaCreditPopup& p : creditPopups_)
        if (p.state != 5) bonusGameTotal_ += p.value;
    creditPopups_.clear();
    busyPopups_ = 0;
    // The chickens scared off are gone.
    chickens_.erase(
        std::remove_if(chickens_.begin(), chickens_.end(), [](const BeldrossaChicken& c) { return c.state != 0; }),
        chickens_.end());
    busyChickens_ = 0;
    // With every turkey shot the end is decided.
    if (bonusStage_ == ShootShot && CountLiveTurkeys() == 0) DecideAfterShot();
}

// Plays the rest of the game by the normal rules: shoot the first standing turkey, settle it, let
// DecideAfterShot choose. Each shot leaves one turkey fewer, so the loop ends in ShootEndBox, by
// whichever ending comes first.
void VideoSlotBeldrossa::PlayTurkeyShootAtOnce() {
    CollectTurkeyShootAtOnce();
    if (bonusStage_ == ShootDirections) bonusStage_ = ShootAiming;
    while (bonusStage_ == ShootAiming || bonusStage_ == ShootShot) {
        if (bonusStage_ == ShootShot) {
            DecideAfterShot();
            continue;
        }
        const auto live =
            std::find_if(turkeys_.begin(), turkeys_.end(), [](const BeldrossaTurkey& t) { return t.state == 0; });
        if (live == turkeys_.end()) {
            EndWithTurkeysGone();
            break;
        }
        // ShootTurkey takes its target from hoveredTurkey_, and the stage must be ShootShot for
        // CollectTurkeyShootAtOnce to decide the end after the last turkey.
        hoveredTurkey_ = static_cast<int>(live - turkeys_.begin());
        bonusStage_ = ShootShot;
        ShootTurkey();
        CollectTurkeyShootAtOnce();
    }
}

void VideoSlotBeldrossa::PlayTurkeyShootOutAtOnce() {
    PlayTurkeyShootAtOnce();
    FinishTurkeyShoot();
}

// Closes the game from a click on the end box or from the instant play. The stage goes idle first,
// so a further click finds nothing to act on; the round is recorded and its win added before the
// screen is ended.
void VideoSlotBeldrossa::FinishTurkeyShoot() {
    bonusStage_ = StageIdle;
    for (int sample : {T::SampleBonusMusic, SampleAmbience})
        if (ownSamples_[sample]) ownSamples_[sample]->FadeOut(750, -1, FadeEndStop);
    RecordBonusRoundAndShowStats();
    if (developerMode_) Platform::LogLine("Dev Mode: Beldrossa turkey shoot paid " + std::to_string(bonusGameTotal_));
    AddWin(MakeFeatureWin(T::SymbolBonus));
    EndBonusScreen();
}
