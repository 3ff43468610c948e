// VideoSlotTiberoth: the snowball fight (the bonus game on its own screen): the pile pick, the meter,
// the two teams throwing, the snowballs landing and their values flying to the counter, the end of
// the fight, the multiplier snowballs, the final window and its click; what leaving pays.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <utility>

namespace T = VideoSlotTiberothTables;

namespace {

// The three speeds are handed to MoveToAtSpeed, so how long a walk or a flight takes depends on
// its distance. Moves that need a fixed time use MoveTo with milliseconds instead.
constexpr float KidWalkSpeed = 0.15f;
constexpr float SnowballSpeed = 0.75f;
constexpr float ToCounterSpeed = 0.3f;
constexpr uint32_t FadeMs = 500;
constexpr uint32_t FightEndMs = 2000;
constexpr int OpponentSnowballs = 60;
// Counted in frames of the throw movie: the snowball leaves the hand here while the movie plays on
// to its end.
constexpr int ReleaseFrame = 8;

// Positions in this file are written in a 1024 by 768 layout and stored as fractions of the
// screen, so Px(512) gives 0.5. Anything read back from a motion has to be multiplied up again
// before layout units are added to it.
float Px(float x) {
    return x / 1024.0f;
}
float Py(float y) {
    return y / 768.0f;
}

// Indexed by place, 0 to 4 from left to right. KidHome, OpponentHome and PileRect do not check the
// index, so callers must stay within that range.
const float PileLeft[5] = {202.0f, 329.0f, 457.0f, 584.0f, 711.0f};
const float KidHomeX[5] = {182.0f, 348.0f, 514.0f, 680.0f, 846.0f};
const float OpponentHomeX[5] = {258.5f, 374.5f, 499.5f, 612.5f, 706.5f};

// A missing movie counts as stopped, so a kid whose movie is absent moves on to its next state
// instead of waiting in the old one.
bool MovieStopped(const VarnixBinkVideo* movie) {
    return !movie || !movie->IsPlaying();
}

} // namespace

VarnixPoint VideoSlotTiberoth::KidHome(int kid) {
    return VarnixPoint{Px(KidHomeX[kid]), Py(680.5f)};
}

VarnixPoint VideoSlotTiberoth::OpponentHome(int kid) {
    return VarnixPoint{Px(OpponentHomeX[kid]), Py(129.0f)};
}

// Pile 0 spans 202 to 314 and pile 1 starts at 329, so a gap of 15 to 16 units separates
// neighbours and a point can hit one pile at most.
VarnixRect VideoSlotTiberoth::PileRect(int pile) {
    return VarnixRect{Px(PileLeft[pile]), Py(321.0f), Px(112.0f), Py(113.0f)};
}

// Boxes are 49 wide and set 59 apart: box 0 covers 279 to 328 and box 1 starts at 338. The 10
// units between them belong to no box.
VarnixRect VideoSlotTiberoth::BoxRect(int box) {
    return VarnixRect{Px(279.0f + 59.0f * static_cast<float>(box)), Py(433.0f), Px(49.0f), Py(50.0f)};
}

// --- start ---------------------------------------------------------------------------------------------------

void VideoSlotTiberoth::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusState_ = FightChoosingPile;
    const uint32_t now = timeGetTime();
    for (int i = 0; i < 5; ++i) {
        SnowballThrower& kid = kids_[i];
        // Resetting the whole struct clears the state, targeted and released marks of an earlier
        // fight. The colour and the place must therefore be set after it.
        kid = SnowballThrower{};
        // The colour is the second index into the five by five movie arrays, so it has to stay
        // within 0 to 4.
        kid.colour = static_cast<int32_t>(RandomUInt32() % 5u);
        kid.motion.SetPositionToPoint(KidHome(i));
    }
    for (int i = 0; i < 5; ++i) {
        SnowballThrower& kid = opponents_[i];
        kid = SnowballThrower{};
        kid.colour = static_cast<int32_t>(RandomUInt32() % 5u);
        kid.motion.SetPositionToPoint(OpponentHome(i));
    }
    kidSnowballs_.clear();
    opponentSnowballs_.clear();
    bonusGameTotal_ = 0;
    bonusTotal_ = 0;
    warWinnings_ = 0;
    playerSnowballsLeft_ = 0;
    opponentSnowballsLeft_ = OpponentSnowballs;
    chosenPile_ = -1;
    hoveredItem_ = -1;
    // The draw gives 4 to 20 and the factor of 5 turns it into 20 to 100 in steps of 5; a draw of
    // 16, for instance, becomes (16 + 4) * 5 = 100.
    for (int32_t& count : pileCounts_)
        count = static_cast<int32_t>(RandomUInt32() % 17u + 4u) * 5;
    chosenBox_ = -1;
    // No box can be hit until SetUpMultiplierBoxes opens a range of them, and the multiplier of 1
    // leaves winnings unchanged in the meantime.
    for (int b = 0; b < T::BoxCount; ++b) {
        boxAvailable_[b] = false;
        boxMultipliers_[b] = 1;
    }
    lastKidThrowTime_ = now;
    kidThrowInterval_ = 250;
    lastOpponentThrowTime_ = now;
    opponentThrowInterval_ = 300;
    for (VarnixBinkVideo* movie : {opponentStarsMovie_.get(), kidStarsMovie_.get(), arrowMovie_.get()})
        if (movie) {
            movie->ShowFrame(0);
            movie->Play(true);
        }
    for (VarnixSample* music : {bonusMusic_.get(), playgroundAmbience_.get()})
        if (music) music->FadeIn(250, 100, FadeInPlayLooped);
    stateTimer_ = now;
    DevLog("fight opened");
}

// --- the teams -------------------------------------------------------------------------------------------------

bool VideoSlotTiberoth::Stands(const SnowballThrower& kid) {
    // A kid that a flying snowball is aimed at no longer counts as standing, although it is still
    // on its feet. This keeps a second snowball from choosing the same kid, and it means the
    // standing counts fall when the snowball is thrown, not when it lands.
    return kid.state != ThrowerDown && kid.state != ThrowerHit && kid.state != ThrowerFalling &&
           kid.state != ThrowerOut && !kid.targeted;
}

int VideoSlotTiberoth::CountStandingKids() const {
    return static_cast<int>(std::count_if(std::begin(kids_), std::end(kids_), Stands));
}

int VideoSlotTiberoth::CountStandingOpponents() const {
    return static_cast<int>(std::count_if(std::begin(opponents_), std::end(opponents_), Stands));
}

// Runs one team for one update: first it may send one kid forward to throw, then it moves all five
// kids through home, stepping, throwing and back, or through a knockout to out. The count and the
// throw time are references, so changes go straight to the team's members.
void VideoSlotTiberoth::UpdateTeam(bool player) {
    const uint32_t now = timeGetTime();
    SnowballThrower* team = player ? kids_ : opponents_;
    int32_t& left = player ? playerSnowballsLeft_ : opponentSnowballsLeft_;
    uint32_t& lastThrow = player ? lastKidThrowTime_ : lastOpponentThrowTime_;
    const int32_t interval = player ? kidThrowInterval_ : opponentThrowInterval_;
    const int standing = player ? CountStandingKids() : CountStandingOpponents();
    // The unsigned subtraction stays right when the millisecond clock wraps round to zero.
    if (bonusState_ == FightThrowing && left > 0 && standing > 0 && now - lastThrow > static_cast<uint32_t>(interval)) {
        // Places are drawn at random until one holds a kid that is free to throw. The limit of 100
        // draws ends the search when every standing kid is already busy.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int i = static_cast<int>(RandomUInt32() % 5u);
            SnowballThrower& kid = team[i];
            // Stands also accepts kids that are stepping or throwing, so the home check is what
            // keeps a kid from starting a second throw during its first.
            if (!Stands(kid) || kid.state != ThrowerHome) continue;
            kid.state = ThrowerStepping;
            const VarnixPoint home = player ? KidHome(i) : OpponentHome(i);
            // The player's kids step 19 units to the left and the opponents 12 to the right. The
            // throw movie starts once this step is complete.
            kid.motion.MoveToAtSpeed(home.x + Px(player ? -19.0f : 12.0f), player ? home.y : kid.motion.y,
                                     KidWalkSpeed);
            kid.released = false;
            // The snowball is taken from the stock when the step begins, not at release, so a kid
            // hit before letting go still uses it up.
            --left;
            break;
        }
        // Set even if the draws found nobody, so the team waits a full interval before it tries
        // again. Once a team can throw no more this time stands still, which is what
        // UpdateFightEnd measures its pause from.
        lastThrow = now;
    }
    for (int i = 0; i < 5; ++i) {
        SnowballThrower& kid = team[i];
        // Each place has its own set of movies, so two kids of the same colour do not share one
        // and can throw out of step with each other.
        VarnixBinkVideo* throwMovie =
            player ? kidThrowMovies_[i][kid.colour].get() : opponentThrowMovies_[i][kid.colour].get();
        switch (kid.state) {
        case ThrowerHome:
            // A kid is home as soon as its throw movie stops, while it is still walking back, and
            // it may be picked again before it arrives.
            if (kid.motion.IsMoving()) kid.motion.Update();
            break;
        case ThrowerStepping:
            if (kid.motion.GetProgress() >= 1.0f) {
                kid.state = ThrowerThrowing;
                kid.released = false;
                if (throwMovie) {
                    throwMovie->ShowFrame(0);
                    throwMovie->Play(false);
                }
            } else {
                kid.motion.Update();
            }
            break;
        case ThrowerThrowing:
            if (throwMovie && throwMovie->IsPlaying()) throwMovie->Update();
            // The released mark limits a throw to one snowball although this test stays true on
            // later updates. It must run before the stopped check below: a movie that ends in this
            // same update would otherwise send the kid home with its snowball unthrown.
            if (!kid.released && MovieReachedFrameOrStopped(throwMovie, ReleaseFrame)) {
                kid.released = true;
                if (player)
                    ThrowKidSnowball(i);
                else
                    ThrowOpponentSnowball(i);
            }
            if (MovieStopped(throwMovie)) {
                kid.state = ThrowerHome;
                kid.motion.MoveToPointAtSpeed(player ? KidHome(i) : OpponentHome(i), KidWalkSpeed);
            }
            break;
        case ThrowerHit:
            kid.motion.Update();
            if (kid.motion.GetProgress() >= 1.0f) {
                if (!player) kid.motion.SetPosition(kid.motion.GetTargetX(), kid.motion.GetTargetY());
                // The mark tells the two ways of going out apart: false for a kid pushed back by
                // the hit, true for one that fell.
                kid.knockedOut = false;
                kid.state = ThrowerOut;
            }
            break;
        case ThrowerFalling:
            // Opponents have no boots movie, so the null pointer would count as stopped and put
            // one out at once. The landing code gives this state to the player's kids alone.
            if (VarnixBinkVideo* boots = player ? kidBootsMovies_[i][kid.colour].get() : nullptr)
                if (boots->IsPlaying()) boots->Update();
            if (MovieStopped(player ? kidBootsMovies_[i][kid.colour].get() : nullptr)) {
                kid.knockedOut = true;
                kid.state = ThrowerOut;
            }
            break;
        default:
            break;
        }
    }
}

// --- the snowballs ---------------------------------------------------------------------------------------------

int VideoSlotTiberoth::CountTriggerBonusSymbols() {
    return CountLineRun(T::SymbolBonus, FindBestLine(T::SymbolBonus, false), false);
}

// Picks where a snowball ends from a draw of 0 to 99. With somebody left to hit, 0 and 1 knock a
// kid out, 2 to 31 give kind 0 or 1, 32 to 66 kind 4 or 5, and 67 to 99 kind 2 or 3. With nobody
// left, 0 and 1 join the first group, so HitKid is returned just when a target exists.
int32_t VideoSlotTiberoth::DrawLandingKind(bool otherTeamStands) {
    const uint32_t d = RandomUInt32() % 100u;
    if (otherTeamStands && d < 2) return HitKid;
    const int32_t b = static_cast<int32_t>(RandomUInt32() & 1u);
    if (d < 32) return b;
    if (d < 67) return b + 4;
    return b + 2;
}

// Creates one snowball in flight with its kind, value, label and target already settled;
// UpdateKidSnowballs merely plays out what is decided here. It appends to kidSnowballs_, which can
// move the elements, so it must not be called from inside a loop over that list.
void VideoSlotTiberoth::ThrowKidSnowball(int kid) {
    const int c = CountTriggerBonusSymbols();
    // Four bonus symbols in the triggering run double every value below and five triple it.
    const int64_t times = c == 5 ? 3 : (c == 4 ? 2 : 1);
    ThrownSnowball ball;
    ball.state = BallFlying;
    ball.targetIndex = -1;
    ball.visible = true;
    ball.blinkCount = 0;
    ball.blinkTime = timeGetTime();
    ball.kind = DrawLandingKind(CountStandingOpponents() > 0);
    const int64_t line = betPerLine_;
    // With a line bet of 5 and four trigger symbols, kinds 0 and 1 are worth 0, kinds 2 and 3 are
    // worth 10, and kinds 4 and 5 are worth 30. The products are formed in 64 bits and narrowed at
    // the end.
    switch (ball.kind) {
    case 0:
    case 1:
        ball.value = 0;
        ball.endScale = 0.2f;
        break;
    case 2:
    case 3:
        ball.value = static_cast<int32_t>(line * times);
        ball.endScale = 0.6f;
        break;
    case 4:
    case 5:
        ball.value = static_cast<int32_t>(3 * line * times);
        ball.endScale = 0.4f;
        break;
    default:
        // A knockout pays 20 to 100 line bets before the trigger factor: a draw of 30 gives 50,
        // which at a line bet of 5 and a factor of 2 makes 500.
        ball.value = static_cast<int32_t>(static_cast<int64_t>(RandomUInt32() % 81u + 20u) * line * times);
        ball.endScale = 0.4f;
        break;
    }
    // The flight starts from where the kid stands now, so the throw has to happen before the kid
    // is moved back home.
    ball.flight.SetPosition(kids_[kid].motion.x + Px(66.0f), kids_[kid].motion.y - Py(28.0f));
    if (bonusFont_) {
        ball.valueLabel = MakeBonusLabel();
        ball.valueLabel->SetText(std::to_string(ball.value));
    }
    auto fraction = [] { return static_cast<float>(RandomFraction()); };
    float x = 0.0f;
    float y = 0.0f;
    switch (ball.kind) {
    case 0:
        x = 365.0f + 287.0f * fraction();
        y = 41.0f + 43.0f * fraction();
        break;
    case 1: {
        // Kind 1 lands on either side of the strip that kind 0 uses: 71 to 364 on the left, or 652
        // to 945 on the right, with 365 to 652 between them.
        const bool right = (RandomUInt32() & 1u) != 0;
        x = (right ? 652.0f : 71.0f) + 293.0f * fraction();
        y = 3.0f + 81.0f * fraction();
        break;
    }
    case 2:
        x = 3.0f + 524.0f * fraction();
        y = 272.0f + 203.0f * fraction();
        break;
    case 3:
        x = 556.0f + 418.0f * fraction();
        y = 237.0f + 237.0f * fraction();
        break;
    case 4:
        x = 205.0f + 335.0f * fraction();
        y = 152.0f + 77.0f * fraction();
        break;
    case 5:
        x = 545.0f + 230.0f * fraction();
        y = 152.0f + 37.0f * fraction();
        break;
    default: {
        int e = static_cast<int>(RandomUInt32() % 5u);
        // The loop ends because DrawLandingKind returns HitKid only when an opponent stands, and
        // nothing changes the team between that count and this draw. Each standing opponent is
        // equally likely.
        while (!Stands(opponents_[e]))
            e = static_cast<int>(RandomUInt32() % 5u);
        // From here on the opponent is out of the standing count and cannot be aimed at again.
        opponents_[e].targeted = true;
        ball.targetIndex = e;
        // The motion holds screen fractions, so the position is taken back to layout units; Px and
        // Py convert it once more below, as they do for the other kinds.
        x = opponents_[e].motion.x * 1024.0f + 6.0f;
        y = opponents_[e].motion.y * 768.0f - 10.0f;
        break;
    }
    }
    ball.target.SetPosition(Px(x), Py(y));
    ball.flight.MoveToAtSpeed(Px(x), Py(y), SnowballSpeed);
    kidSnowballs_.push_back(std::move(ball));
}

// Opponents' snowballs carry no value and no label. Their kind only chooses the landing area, or
// the kid that will be hit.
void VideoSlotTiberoth::ThrowOpponentSnowball(int kid) {
    ThrownSnowball ball;
    ball.state = BallFlying;
    ball.targetIndex = -1;
    ball.kind = DrawLandingKind(CountStandingKids() > 0);
    ball.flight.SetPosition(opponents_[kid].motion.x - Px(26.0f), opponents_[kid].motion.y - Py(17.0f));
    float x = 0.0f;
    float y = 0.0f;
    auto draw = [](uint32_t n) { return static_cast<float>(RandomUInt32() % n); };
    switch (ball.kind) {
    case 0:
    case 4:
        x = draw(362u);
        y = 650.0f + draw(51u);
        break;
    case 1:
    case 5:
        x = 435.0f + draw(366u);
        y = 650.0f + draw(51u);
        break;
    case 2:
        x = draw(362u);
        // A height of 1024 or more lies below the 768 unit layout, so kinds 2 and 3 fly out past
        // the bottom edge, while kinds 0, 1, 4 and 5 come down at 650 to 700.
        y = 1024.0f + draw(51u);
        break;
    case 3:
        x = 435.0f + draw(366u);
        y = 1024.0f + draw(51u);
        break;
    default: {
        int e = static_cast<int>(RandomUInt32() % 5u);
        // Ends for the same reason as the opponents' draw: this kind is returned only while at
        // least one of the player's kids stands.
        while (!Stands(kids_[e]))
            e = static_cast<int>(RandomUInt32() % 5u);
        kids_[e].targeted = true;
        ball.targetIndex = e;
        x = kids_[e].motion.x * 1024.0f - 7.0f;
        y = kids_[e].motion.y * 768.0f - 42.0f;
        break;
    }
    }
    ball.target.SetPosition(Px(x), Py(y));
    ball.flight.MoveToAtSpeed(Px(x), Py(y), SnowballSpeed);
    opponentSnowballs_.push_back(std::move(ball));
}

// The array holds ten copies of a group of files, one group after another, and a random copy is
// played. With 3 files, copy 4 and file 2 give index 14, so the array needs ten times files
// entries.
void VideoSlotTiberoth::PlayImpact(std::unique_ptr<VarnixSample>* sounds, int files, int file) {
    const uint32_t copy = RandomUInt32() % 10u;
    if (VarnixSample* sample = sounds[copy * static_cast<uint32_t>(files) + static_cast<uint32_t>(file)].get())
        sample->Play(100);
}

void VideoSlotTiberoth::PlayKidImpact() {
    if (VarnixSample* sample = kidImpactSounds_[RandomUInt32() % 24u].get()) sample->Play(100);
}

// Takes each of the player's snowballs from flying through splattering and the trip to the counter
// to fading and settled. A knockout blinks between splattering and the trip, and kinds 0 and 1
// settle the moment they arrive. Winnings grow on the very last step, once for each snowball.
void VideoSlotTiberoth::UpdateKidSnowballs() {
    const uint32_t now = timeGetTime();
    const int64_t line = betPerLine_;
    for (ThrownSnowball& ball : kidSnowballs_) {
        switch (ball.state) {
        case BallFlying:
            ball.flight.Update();
            if (ball.flight.GetProgress() < 1.0f) break;
            if (ball.kind == 0 || ball.kind == 1) {
                ball.state = BallSettled;
                break;
            }
            RandomUInt32(); // the generator moves on once before the impact is chosen
            {
                const uint32_t copy = RandomUInt32() % 10u;
                const uint32_t file = RandomUInt32() % 6u;
                if (VarnixSample* sample = snowballImpactSounds_[copy * 6u + file].get()) sample->Play(100);
            }
            if (ball.kind == HitKid) {
                SnowballThrower& opponent = opponents_[ball.targetIndex];
                opponent.state = ThrowerHit;
                const VarnixPoint home = OpponentHome(ball.targetIndex);
                // The opponent slides from its home height of 129 down to 148 in 200 milliseconds,
                // and UpdateTeam puts it out when that move is complete.
                opponent.motion.MoveTo(home.x, Py(148.0f), 200);
                PlayImpact(impactCreditsSounds_, 3, 2);
                PlayKidImpact();
            } else if (ball.value == line) {
                PlayImpact(impactCreditsSounds_, 3, 0);
            } else if (ball.value == 2 * line) {
                PlayImpact(impactCreditsSounds_, 3, 1);
            }
            ball.state = BallSplattering;
            ball.fade.SetPosition(0.0f, 0.0f);
            ball.fade.MoveTo(1.0f, 0.0f, 250);
            ball.splatFrame = 0;
            ball.splatFrameTime = now;
            break;
        case BallSplattering:
            ball.fade.Update();
            // The splat moves on one frame each time more than 33 milliseconds have passed, from 0
            // up to 6, where it stops.
            if (now - ball.splatFrameTime > 33 && ball.splatFrame < 6) {
                ++ball.splatFrame;
                ball.splatFrameTime = now;
            }
            // The splat frames and the fade run on separate clocks, so both have to be finished
            // before the snowball moves on.
            if (ball.splatFrame > 5 && ball.fade.GetProgress() >= 1.0f) {
                if (ball.kind == HitKid) {
                    ball.state = BallBlinking;
                    ball.visible = true;
                    ball.blinkCount = 0;
                    ball.blinkTime = now;
                } else {
                    ball.state = BallToCounter;
                    // The target is the top centre of the screen, and the flight sets out from the
                    // place where the snowball landed.
                    ball.flight.MoveToAtSpeed(Px(512.0f), Py(17.0f), ToCounterSpeed);
                }
            }
            break;
        case BallBlinking:
            if (now - ball.blinkTime > 500) {
                // Visibility flips on the first six ticks and the seventh sends the snowball off,
                // about 3.5 seconds in all. Six flips are an even number, so it leaves visible.
                if (++ball.blinkCount > 6) {
                    ball.state = BallToCounter;
                    ball.flight.MoveToAtSpeed(Px(512.0f), Py(17.0f), ToCounterSpeed);
                } else {
                    ball.visible = !ball.visible;
                }
                ball.blinkTime = now;
            }
            break;
        case BallToCounter:
            ball.flight.Update();
            if (ball.flight.GetProgress() >= 1.0f) {
                ball.state = BallFading;
                ball.fade.SetPosition(1.0f, 0.0f);
                ball.fade.MoveTo(0.0f, 0.0f, 100);
            }
            break;
        case BallFading:
            ball.fade.Update();
            if (ball.fade.GetProgress() >= 1.0f) {
                ball.state = BallSettled;
                // The value is added as the snowball settles. Until then it is missing from
                // warWinnings_, which is why the end of the fight waits for AnySnowballActive and
                // why LandSnowballsAtOnce adds the value of each unsettled snowball.
                warWinnings_ += ball.value;
            }
            break;
        default:
            break;
        }
    }
}

// Shorter than the player's path: a miss settles on arrival, and a hit plays its splat and then
// settles, with nothing to carry to the counter.
void VideoSlotTiberoth::UpdateOpponentSnowballs() {
    const uint32_t now = timeGetTime();
    for (ThrownSnowball& ball : opponentSnowballs_) {
        switch (ball.state) {
        case BallFlying: {
            ball.flight.Update();
            if (ball.flight.GetProgress() < 1.0f) break;
            RandomUInt32(); // the generator moves on once before the impact is chosen
            const uint32_t copy = RandomUInt32() % 10u;
            const uint32_t file = RandomUInt32() % 6u;
            if (VarnixSample* sample = snowballImpactSounds_[copy * 6u + file].get()) sample->Play(100);
            if (ball.kind != HitKid) {
                ball.state = BallSettled;
                break;
            }
            ball.state = BallSplattering;
            PlayKidImpact();
            SnowballThrower& kid = kids_[ball.targetIndex];
            // An even chance decides how the kid goes out: it slides 64 units down, or it falls
            // and its boots movie plays. UpdateTeam finishes either one.
            if ((RandomUInt32() & 1u) != 0) {
                kid.state = ThrowerHit;
                const VarnixPoint home = KidHome(ball.targetIndex);
                kid.motion.MoveTo(home.x, home.y + Py(64.0f), 200);
            } else {
                kid.state = ThrowerFalling;
                if (VarnixBinkVideo* boots = kidBootsMovies_[ball.targetIndex][kid.colour].get()) {
                    boots->ShowFrame(0);
                    boots->Play(false);
                }
            }
            ball.splatFrame = 0;
            ball.splatFrameTime = now;
            break;
        }
        case BallSplattering:
            if (now - ball.splatFrameTime > 33) {
                ball.splatFrameTime = now;
                if (++ball.splatFrame > 5) {
                    ball.splatFrame = 6;
                    ball.state = BallSettled;
                }
            }
            break;
        default:
            break;
        }
    }
}

// Settled snowballs stay in their lists until the next fight starts, so the state has to be tested
// and not whether the lists are empty. A snowball still in a kid's hand is not seen here.
bool VideoSlotTiberoth::AnySnowballActive() const {
    auto active = [](const ThrownSnowball& ball) { return ball.state != BallSettled; };
    return std::any_of(kidSnowballs_.begin(), kidSnowballs_.end(), active) ||
           std::any_of(opponentSnowballs_.begin(), opponentSnowballs_.end(), active);
}

// --- the state step ------------------------------------------------------------------------------------------

void VideoSlotTiberoth::UpdateBonusGameScreen() {
    // Playing at once ends in FinishFight, so the return keeps the rest of this step from working
    // on a fight that is already over.
    if ((instaSpin_ || autoPlay_) && IsFightRunning()) {
        // The developer's insta-spin and auto play play the fight out at once.
        PlayFightAtOnce();
        return;
    }
    // Teams move before the snowballs do, so a snowball released in this update also makes its
    // first step of flight in it.
    UpdateTeam(false);
    UpdateTeam(true);
    for (VarnixBinkVideo* movie : {kidStarsMovie_.get(), opponentStarsMovie_.get(), arrowMovie_.get()})
        if (movie && movie->IsPlaying()) movie->Update();
    UpdateKidSnowballs();
    UpdateOpponentSnowballs();
    const uint32_t now = timeGetTime();
    // Returns true once the fade is complete and waitMs have passed since. The timer is pushed
    // forward on each update of the fade, so the wait starts at its end: a 500 millisecond fade
    // with a wait of 750 takes about 1.25 seconds.
    auto fadeThen = [&](MoveableItem& fade, uint32_t waitMs) {
        if (fade.GetProgress() < 1.0f) {
            fade.Update();
            stateTimer_ = now;
            return false;
        }
        return now - stateTimer_ > waitMs;
    };
    switch (bonusState_) {
    case FightChoosingPile: {
        const VarnixPoint mouse = GetMousePosition();
        const int hovered = FindPileAt(mouse.x, mouse.y);
        // The sound plays on entering a pile and not while resting on it. Leaving sets
        // hoveredItem_ to -1, so coming back to the same pile plays it again.
        if (hovered >= 0 && hovered != hoveredItem_ && mouseOverSound_) mouseOverSound_->Play(100);
        hoveredItem_ = hovered;
        break;
    }
    case FightPileOpening:
        if (fadeThen(panelFade_, 750)) {
            bonusState_ = FightOtherPilesOpening;
            panelFade_.SetPosition(0.0f, 0.0f);
            panelFade_.MoveTo(1.0f, 0.0f, FadeMs);
            stateTimer_ = now;
        }
        break;
    case FightOtherPilesOpening:
        if (fadeThen(panelFade_, 750)) {
            bonusState_ = FightMeterFilling;
            if (snowballsAppearSound_) snowballsAppearSound_->Play(100);
            meterTickTime_ = now;
        }
        break;
    case FightMeterFilling:
        // Needs chosenPile_ to be a real pile, which the click guarantees by setting it before the
        // state moves on. The count climbs by one per 33 milliseconds or a little more, so 100
        // snowballs take over three seconds.
        if (playerSnowballsLeft_ < pileCounts_[chosenPile_]) {
            if (now - meterTickTime_ > 33) {
                ++playerSnowballsLeft_;
                meterTickTime_ = now;
            }
        } else {
            bonusState_ = FightWaitingForStart;
            if (snowballsAppearSound_) snowballsAppearSound_->Stop();
        }
        break;
    case FightThrowing:
        UpdateFightEnd();
        break;
    case FightBoxesAppearing:
        if (resultFade_.GetProgress() < 1.0f) {
            resultFade_.Update();
            stateTimer_ = now;
        } else {
            bonusState_ = FightChoosingBox;
        }
        break;
    case FightChoosingBox: {
        const VarnixPoint mouse = GetMousePosition();
        const int hovered = FindBoxAt(mouse.x, mouse.y);
        if (hovered >= 0 && hovered != hoveredItem_ && mouseOverSound_) mouseOverSound_->Play(100);
        hoveredItem_ = hovered;
        break;
    }
    case FightBoxOpening:
        if (fadeThen(resultFade_, 750)) {
            bonusState_ = FightOtherBoxesOpening;
            resultFade_.SetPosition(0.0f, 0.0f);
            resultFade_.MoveTo(1.0f, 0.0f, FadeMs);
        }
        break;
    case FightOtherBoxesOpening:
        if (fadeThen(resultFade_, 1250)) {
            bonusState_ = FightFinalWinnings;
            // Worked out here, after the last box has opened, so the final window and FinishFight
            // find the multiplied total ready.
            bonusTotal_ = warWinnings_ * boxMultipliers_[chosenBox_];
            resultFade_.SetPosition(0.0f, 0.0f);
            resultFade_.MoveTo(1.0f, 0.0f, FadeMs);
        }
        break;
    case FightFinalWinnings:
    case FightLost:
        // Just the fade runs in the two closing windows; the fight stays in them until a click
        // reaches FinishFight.
        if (resultFade_.GetProgress() < 1.0f) {
            resultFade_.Update();
            stateTimer_ = now;
        }
        break;
    default:
        break;
    }
}

// The fight ends when neither team has both snowballs and a standing kid, two seconds have passed
// since each team's last throw, and nothing is in the air. One team that can still throw keeps it
// going.
void VideoSlotTiberoth::UpdateFightEnd() {
    const uint32_t now = timeGetTime();
    if ((playerSnowballsLeft_ > 0 && CountStandingKids() > 0) ||
        (opponentSnowballsLeft_ > 0 && CountStandingOpponents() > 0))
        return;
    // The pause also leaves time for a kid that is still stepping or winding up, since
    // AnySnowballActive knows only about snowballs already thrown.
    if (now - lastKidThrowTime_ <= FightEndMs || now - lastOpponentThrowTime_ <= FightEndMs || AnySnowballActive())
        return;
    const int k = CountStandingKids();
    const int o = CountStandingOpponents();
    // The player loses with fewer kids standing than the opponents, or when no opponent was put
    // out. A 3 to 3 draw therefore wins and 5 to 5 loses. A lost fight still pays what the
    // snowballs earned, without a multiplier.
    if (k < o || o >= 5) {
        bonusState_ = FightLost;
        bonusTotal_ = warWinnings_;
    } else {
        bonusState_ = FightBoxesAppearing;
        SetUpMultiplierBoxes(o);
        // Piles and boxes share this index, so a leftover pile number could silence the hover
        // sound of the box with the same number.
        hoveredItem_ = -1;
    }
    resultFade_.SetPosition(0.0f, 0.0f);
    resultFade_.MoveTo(1.0f, 0.0f, FadeMs);
}

// Fewer opponents left standing select a different deal: its range of boxes opens and its
// multipliers are mixed within that range.
void VideoSlotTiberoth::SetUpMultiplierBoxes(int standing) {
    const T::BoxDeal& deal = T::BoxDeals[std::clamp(standing, 0, 4)];
    for (int b = 0; b < T::BoxCount; ++b) {
        boxAvailable_[b] = b >= deal.first && b <= deal.last;
        boxMultipliers_[b] = deal.multipliers[b];
    }
    // Used as a divisor for the draws below, so each deal must offer at least one box.
    const uint32_t size = static_cast<uint32_t>(deal.last - deal.first + 1);
    // Swapping within the open range changes places but not values, so the deal's set of
    // multipliers survives. Drawing the same box twice simply leaves it as it was.
    for (int swap = 0; swap < 100; ++swap) {
        const int a = deal.first + static_cast<int>(RandomUInt32() % size);
        const int b = deal.first + static_cast<int>(RandomUInt32() % size);
        std::swap(boxMultipliers_[a], boxMultipliers_[b]);
    }
}

// --- input -------------------------------------------------------------------------------------------------------

int VideoSlotTiberoth::FindPileAt(float x, float y) const {
    for (int p = 0; p < 5; ++p) {
        const VarnixRect r = PileRect(p);
        if (IsPointInRect(x, y, r.x, r.y, r.width, r.height)) return p;
    }
    return -1;
}

int VideoSlotTiberoth::FindBoxAt(float x, float y) const {
    for (int b = 0; b < T::BoxCount; ++b) {
        // Closed boxes are passed over, so neither a hover nor a click can choose a box outside
        // the deal.
        if (!boxAvailable_[b]) continue;
        const VarnixRect r = BoxRect(b);
        if (IsPointInRect(x, y, r.x, r.y, r.width, r.height)) return b;
    }
    return -1;
}

// The input handlers were given this object as their context, which is how a plain static function
// finds its way back to the machine.
void VideoSlotTiberoth::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotTiberoth*>(context)->OnBonusInput(event);
}

void VideoSlotTiberoth::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    // Both input panels report to this one callback, so the running feature decides who gets the
    // click.
    if (IsSpecialRunning())
        ClickSpecialAt(mouse.x, mouse.y);
    else
        ClickFightAt(mouse.x, mouse.y);
}

// Returns true when the click was used. States that are playing an animation fall to the default,
// so clicking during them changes nothing.
bool VideoSlotTiberoth::ClickFightAt(float x, float y) {
    switch (bonusState_) {
    case FightChoosingPile: {
        const int pile = FindPileAt(x, y);
        if (pile < 0) return false;
        chosenPile_ = pile;
        bonusState_ = FightPileOpening;
        panelFade_.SetPosition(0.0f, 0.0f);
        panelFade_.MoveTo(1.0f, 0.0f, FadeMs);
        stateTimer_ = timeGetTime();
        const int count = pileCounts_[pile];
        // The pile's size picks one of five sounds: 20 plays the first, 25 to 40 the second, 45 to
        // 60 the third, 65 to 80 the fourth and 85 to 100 the last.
        const int sound = count <= 20 ? 0 : count <= 40 ? 1 : count <= 60 ? 2 : count <= 80 ? 3 : 4;
        if (VarnixSample* sample = pickemCreditsSounds_[sound].get()) sample->Play(100);
        return true;
    }
    case FightWaitingForStart:
        bonusState_ = FightThrowing;
        // Restarting this clock makes the player's team wait one interval before its first throw
        // instead of counting the time spent in the windows.
        lastKidThrowTime_ = timeGetTime();
        return true;
    case FightChoosingBox: {
        const int box = FindBoxAt(x, y);
        if (box < 0) return false;
        chosenBox_ = box;
        bonusState_ = FightBoxOpening;
        panelFade_.SetPosition(0.0f, 0.0f);
        panelFade_.MoveTo(1.0f, 0.0f, FadeMs);
        const int m = boxMultipliers_[box];
        // The range check protects the sound array, whose index is the multiplier less one.
        if (m >= 1 && m <= 6)
            if (VarnixSample* sample = multiplierSounds_[m - 1].get()) sample->Play(100);
        return true;
    }
    case FightFinalWinnings:
    case FightLost:
        FinishFight();
        return true;
    default:
        return false;
    }
}

// Works in three passes whose order matters: snowballs in hand are thrown first so that they are
// in the lists when the second pass lands everything, and the third closes knockouts that were
// still playing.
void VideoSlotTiberoth::LandSnowballsAtOnce() {
    // A kid still stepping forward or throwing lets go of the snowball in its hand; every snowball on
    // its way lands: a knockout takes its kid out of the fight, a player's snowball counts its value.
    for (int i = 0; i < 5; ++i) {
        for (bool player : {true, false}) {
            SnowballThrower& kid = player ? kids_[i] : opponents_[i];
            if (kid.state != ThrowerStepping && kid.state != ThrowerThrowing) continue;
            // A kid in the throwing state may have let go already; its snowball is then in the
            // list, and a second throw would add one that was not taken from the stock.
            if (!kid.released) {
                kid.released = true;
                if (player)
                    ThrowKidSnowball(i);
                else
                    ThrowOpponentSnowball(i);
            }
            kid.state = ThrowerHome;
            kid.motion.SetPosition(player ? KidHome(i).x : OpponentHome(i).x, player ? KidHome(i).y : OpponentHome(i).y);
        }
    }
    for (ThrownSnowball& ball : kidSnowballs_) {
        if (ball.state == BallSettled) continue;
        if (ball.kind == HitKid && ball.targetIndex >= 0) opponents_[ball.targetIndex].state = ThrowerOut;
        // Unsettled covers every state up to fading, and in none of them has the value been added
        // yet. Settling the snowball right after keeps it from being counted twice.
        warWinnings_ += ball.value;
        ball.state = BallSettled;
    }
    for (ThrownSnowball& ball : opponentSnowballs_) {
        if (ball.state == BallSettled) continue;
        if (ball.kind == HitKid && ball.targetIndex >= 0) {
            kids_[ball.targetIndex].state = ThrowerOut;
            kids_[ball.targetIndex].knockedOut = true;
        }
        ball.state = BallSettled;
    }
    for (int i = 0; i < 5; ++i) {
        for (SnowballThrower* kid : {&kids_[i], &opponents_[i]}) {
            if (kid->state == ThrowerHit || kid->state == ThrowerFalling) kid->state = ThrowerOut;
            // The state alone now keeps the kid from standing, so the mark is no longer needed.
            if (kid->state == ThrowerOut) kid->targeted = false;
        }
    }
}

void VideoSlotTiberoth::ThrowAtOnce(bool player) {
    // A kid standing, drawn as the team's throw draws it (the first standing one should the draws
    // not find one), throws, and the snowball lands at once.
    SnowballThrower* team = player ? kids_ : opponents_;
    int thrower = -1;
    for (int attempt = 0; attempt < 100 && thrower < 0; ++attempt) {
        const int i = static_cast<int>(RandomUInt32() % 5u);
        if (Stands(team[i])) thrower = i;
    }
    // Runs only if a hundred draws missed, so a team with anyone standing is certain to make its
    // throw.
    for (int i = 0; i < 5 && thrower < 0; ++i)
        if (Stands(team[i])) thrower = i;
    if (thrower < 0) return;
    // Callers must make sure the team has a snowball left, as the count is lowered without a
    // check.
    --(player ? playerSnowballsLeft_ : opponentSnowballsLeft_);
    if (player)
        ThrowKidSnowball(thrower);
    else
        ThrowOpponentSnowball(thrower);
    // Landing before returning updates the standing kids, so the caller decides the next turn from
    // the true state of both teams.
    LandSnowballsAtOnce();
}

void VideoSlotTiberoth::PlayFightAtOnce() {
    // Every window the fight waits on is answered as the developer's insta-spin answers it (the first
    // pile, the start, the first multiplier snowball offered) and every throw is made at once, the
    // two teams taking turns in the order their throw times give; the final window is clicked.
    switch (bonusState_) {
    case FightChoosingPile:
        chosenPile_ = 0;
        [[fallthrough]];
    case FightPileOpening:
    case FightOtherPilesOpening:
    case FightMeterFilling:
    case FightWaitingForStart:
        // Replaces whatever the meter had reached, so entering halfway through the filling still
        // gives the full pile.
        playerSnowballsLeft_ = pileCounts_[std::clamp(chosenPile_, 0, 4)];
        bonusState_ = FightThrowing;
        [[fallthrough]];
    case FightThrowing: {
        // Settles what was already in the air when the quick play began, so the loop below starts
        // with every remaining kid at home or out.
        LandSnowballsAtOnce();
        // These stand in for the clock. With intervals of 250 and 300 the turns fall at 250, 300,
        // 500, 600 and so on; at 1500 both are due and the player's team goes first.
        int64_t kidTime = kidThrowInterval_;
        int64_t opponentTime = opponentThrowInterval_;
        // Each turn uses up one snowball, so a fight needs at most 100 + 60 = 160 turns and the
        // limit is just a backstop.
        for (int guard = 0; guard < 1000; ++guard) {
            const bool kidsThrow = playerSnowballsLeft_ > 0 && CountStandingKids() > 0;
            const bool opponentsThrow = opponentSnowballsLeft_ > 0 && CountStandingOpponents() > 0;
            if (!kidsThrow && !opponentsThrow) break;
            // When one team can no longer throw, the other takes every turn, whatever the two
            // times say.
            const bool player = kidsThrow && (!opponentsThrow || kidTime <= opponentTime);
            ThrowAtOnce(player);
            (player ? kidTime : opponentTime) += player ? kidThrowInterval_ : opponentThrowInterval_;
        }
        const int standing = CountStandingOpponents();
        // The same win rule as in UpdateFightEnd; the two have to change together, or quick play
        // would pay differently.
        if (CountStandingKids() < standing || standing >= 5) {
            bonusState_ = FightLost;
            bonusTotal_ = warWinnings_;
            break;
        }
        SetUpMultiplierBoxes(standing);
        // Cleared so that the loop below picks the first open box of the new deal.
        chosenBox_ = -1;
        [[fallthrough]];
    }
    case FightBoxesAppearing:
    case FightChoosingBox:
        for (int b = 0; b < T::BoxCount && chosenBox_ < 0; ++b)
            if (boxAvailable_[b]) chosenBox_ = b;
        [[fallthrough]];
    case FightBoxOpening:
    case FightOtherBoxesOpening:
        bonusState_ = FightFinalWinnings;
        bonusTotal_ = warWinnings_ * boxMultipliers_[std::clamp(chosenBox_, 0, T::BoxCount - 1)];
        break;
    default:
        break;
    }
    FinishFight();
}

// Pays bonusTotal_, so each way here must have set it first: the winnings times the multiplier
// after a win, or the bare winnings after a loss.
void VideoSlotTiberoth::FinishFight() {
    bonusGameTotal_ = bonusTotal_;
    // Leaving the fight states before paying means that another click finds no window to close and
    // cannot pay a second time.
    bonusState_ = BonusIdle;
    DevLog("fight paid " + std::to_string(bonusTotal_));
    AddWin(MakeFeatureWin(GetBonusGameSymbol()));
    RecordBonusGameRound();
    if (bonusMusic_) bonusMusic_->Stop();
    if (playgroundAmbience_) playgroundAmbience_->Stop();
    EndBonusScreen();
}

bool VideoSlotTiberoth::IsFightRunning() const {
    // The range test relies on the order of the enum: the states from the pile choice to the final
    // window must stay together. FightLost is tested by itself.
    return (bonusState_ >= FightChoosingPile && bonusState_ <= FightFinalWinnings) || bonusState_ == FightLost;
}
