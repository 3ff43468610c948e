// VideoSlotHarrowel: the three rounds of the bonus game. Each fixes its outcome when it starts (a hidden
// rank with its prize for each choice); the movies and the ball only show it.
//   Long drive: back one of four golfers; all tee off, the backed one last; its prize is won.
//   Hole in One: pick one of four irons; the swing and the shot's movie; the ball pick follows.
//   Putt for Dough: pick one of four putts; the ball rolls to the spot of its rank (rank 0 the cup).
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "machines/shared/MovieFrameWait.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace T = VideoSlotHarrowelTables;

namespace {

// These indices follow the numbering in OwnSampleName, so the two must change together. Some are
// the base of a run to which a variant or tier is added: FlightSamples plus 0 to 2 reaches 33 to
// 35, and TeeSamples plus 0 or 1 reaches 31 and 32.
constexpr int TeeSamples = 31;
constexpr int FlightSamples = 33;
constexpr int SwingSamples = 46;
constexpr int PuttSamples = 28;
constexpr int CupSample = 30;
constexpr int CreditsSamples = 22;  // low, middle, high
constexpr int ApplauseSamples = 25; // bad, medium, good
constexpr int HoleInOneSample = 48;
constexpr int GreenDropSamples = 43;
constexpr int SandDropSample = 41;
constexpr int PondDropSample = 42;
constexpr int PuttStrikeFrame = 16;
constexpr float PuttSpeed = 0.15f;

// A movie from its first frame.
void PlayFromStart(VarnixBinkVideo* movie) {
    // A null movie is skipped here and counts as not playing in IsPlaying, so a round runs on to
    // its prize without it.
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(false);
}

// True also guarantees a non-null pointer, which is why callers may call Update on the movie
// straight after.
bool IsPlaying(const VarnixBinkVideo* movie) {
    return movie && movie->IsPlaying();
}

VarnixPoint Fractions(float x, float y) {
    return {x / PixelBasisWidth, y / PixelBasisHeight};
}

} // namespace

// Deals rank k a prize of first to first + span - 1 total bets, then shuffles ranks and prizes
// together. With the draw {30, 21} and a random remainder of 5, rank 0 is worth 35 total bets,
// wherever it ends up. The spans must not be zero, as each is a divisor.
void VideoSlotHarrowel::DrawRanksAndPrizes(const T::PrizeDraw (&draws)[4], int32_t (&ranks)[4], int32_t (&prizes)[4]) {
    const int64_t totalBet = TotalBet();
    for (int k = 0; k < 4; ++k) {
        ranks[k] = k;
        const int64_t multiple = draws[k].first + static_cast<int64_t>(RandomUInt32() % draws[k].span);
        prizes[k] = static_cast<int32_t>(multiple * totalBet);
    }
    for (int swap = 0; swap < T::PrizeShuffleSwaps; ++swap) {
        const uint32_t a = RandomUInt32() & 3u;
        const uint32_t b = RandomUInt32() & 3u;
        // Both arrays take the same swap, which keeps each prize with its rank. When a equals b
        // nothing changes.
        std::swap(ranks[a], ranks[b]);
        std::swap(prizes[a], prizes[b]);
    }
}

// Grades by the amount won, not by rank: at a total bet of 50, a prize of 500 or more is tier 2,
// 300 to 499 is tier 1 and anything less is tier 0. The same tier picks the credits sample and the
// applause, so both runs must be ordered from low to high.
void VideoSlotHarrowel::PlayPrizeClassSounds(int64_t prize) {
    const int64_t totalBet = TotalBet();
    const int tier = prize >= 10 * totalBet ? 2 : prize >= 6 * totalBet ? 1 : 0;
    PlayOwn(CreditsSamples + tier);
    PlayOwn(ApplauseSamples + tier);
}

// A choice of -1 means nothing is picked yet and gives 0. Any kind other than the two replayable
// rounds is read as the long drive.
int32_t VideoSlotHarrowel::ChosenRoundPrize() const {
    if (bonusKind_ == T::BonusKindHoleInOne) return ironChoice_ >= 0 ? ironPrizes_[ironChoice_] : 0;
    if (bonusKind_ == T::BonusKindPuttForDough) return puttChoice_ >= 0 ? puttPrizes_[puttChoice_] : 0;
    return chosenGolfer_ >= 0 ? golferPrizes_[chosenGolfer_] : 0;
}

// Books the prize of the round just shown. A first round of 900 makes the total 900; a replay
// worth 400 goes in the second slot and makes it 1300. The total is rebuilt from the stored first
// win, so that win has to survive the replay's preparation. The long drive doesn't come through
// here, as UpdateLongDrive sets the total itself.
void VideoSlotHarrowel::TakeRoundPrize() {
    const int32_t prize = ChosenRoundPrize();
    const bool hole = bonusKind_ == T::BonusKindHoleInOne;
    int32_t& first = hole ? ironFirstWin_ : puttFirstWin_;
    int32_t& second = hole ? ironSecondWin_ : puttSecondWin_;
    if (!roundReplayed_) {
        first = prize;
        bonusGameTotal_ = prize;
    } else {
        second = prize;
        // Widened before the addition, so that two large 32-bit prizes can't overflow.
        bonusGameTotal_ = static_cast<int64_t>(first) + prize;
    }
}

// Shared ending of Hole in One and Putt for Dough, called on each update in shownStage and in the
// stage after it. The same fade runs twice, first for the prize and then for the total, each
// followed by a second's pause; after the second pause the ball pick opens.
void VideoSlotHarrowel::StepPrizeShown(MoveableItem& fade, int32_t shownStage, uint32_t fadeMs, uint32_t now) {
    if (fade.IsMoving()) {
        fade.Update();
        // Restarted on each update while the fade moves, so the pause below counts from the end of
        // the fade and not from its start.
        bonusTimer_ = now;
        return;
    }
    if (now - bonusTimer_ <= 1000) return;
    if (bonusStage_ == shownStage) {
        // A second after the chosen prize showed, it is taken and the total fades in.
        bonusStage_ = shownStage + 1;
        // The stage has already moved on, so the prize is taken once and the next pause leads to
        // OpenBallPick.
        TakeRoundPrize();
        fade.SetPosition(0, 0);
        fade.MoveTo(1, 0, fadeMs);
        bonusTimer_ = now;
    } else {
        OpenBallPick();
    }
}

// --- the long drive --------------------------------------------------------------------------------------------

void VideoSlotHarrowel::PrepareLongDrive() {
    // Stage 1 only follows the mouse; ChooseGolfer is what moves the round on.
    bonusStage_ = 1;
    chosenGolfer_ = -1;
    shotIndex_ = 0;
    std::fill(std::begin(ballRestX_), std::end(ballRestX_), 0.0f);
    std::fill(std::begin(ballRestY_), std::end(ballRestY_), 0.0f);
    DrawRanksAndPrizes(T::LongDrivePrizes, golferRanks_, golferPrizes_);
}

// Expects a golfer from 0 to 3 and builds the tee order by drawing the other three at random. If
// golfer 2 is backed and the draws are 1, 2, 3, 0, the 2 is rejected and the order becomes 1, 3,
// 0, 2.
void VideoSlotHarrowel::ChooseGolfer(int golfer) {
    chosenGolfer_ = golfer;
    bonusStage_ = 12;
    bool used[4] = {};
    used[golfer] = true;
    for (int i = 0; i < 3; ++i) {
        int other = static_cast<int>(RandomUInt32() & 3u);
        // Ends because no more than three of the four are marked used when a draw is made.
        while (used[other])
            other = static_cast<int>(RandomUInt32() & 3u);
        used[other] = true;
        teeOrder_[i] = other;
    }
    teeOrder_[3] = golfer;
    bonusTimer_ = Now();
}

// Turns the hidden rank into a height on the screen: rank 0 lands at y 384, rank 1 from 269, rank
// 2 from 161 and rank 3 from 34, each of the last three plus a random share of its band. A
// fraction of 0.5 at rank 1 gives 269 + 48 = 317. The bands don't overlap, so the landing height
// shows the order of the ranks.
void VideoSlotHarrowel::LaunchDrive() {
    bonusStage_ = 15;
    PlayFromStart(ballFlightMovie_.get());
    PlayOwn(FlightSamples + static_cast<int>(RandomUInt32() % 3u));
    driveDirection_ = static_cast<int32_t>(RandomUInt32() % 3u);
    float y = 384.0f;
    switch (golferRanks_[teeOrder_[shotIndex_]]) {
    case 1:
        y = 269.0f + 96.0f * static_cast<float>(RandomFraction());
        break;
    case 2:
        y = 161.0f + 89.0f * static_cast<float>(RandomFraction());
        break;
    case 3:
        y = 34.0f + 108.0f * static_cast<float>(RandomFraction());
        break;
    default:
        break;
    }
    float x = 512.0f;
    // Direction 0 scatters the ball from x 129 and direction 1 from x 527, each over 470 pixels;
    // direction 2 keeps it on the centre line at 512.
    if (driveDirection_ == 0) x = 129.0f + 470.0f * static_cast<float>(RandomFraction());
    if (driveDirection_ == 1) x = 527.0f + 470.0f * static_cast<float>(RandomFraction());
    // The ball starts at its final height, so the move is purely sideways.
    driveBall_.SetPosition(512.0f / PixelBasisWidth, y / PixelBasisHeight);
    driveBall_.MoveTo(x / PixelBasisWidth, y / PixelBasisHeight, 1266);
}

// Stage 1 waits for the pick and 12 pauses. Stages 13 (still picture), 14 (tee movie) and 15
// (flight and rest) then repeat for each of the four shots in teeOrder_, and 16 holds the result.
void VideoSlotHarrowel::UpdateLongDrive() {
    const uint32_t now = Now();
    switch (bonusStage_) {
    case 1:
        UpdateHover(T::GolferRects, 4, hovered_);
        return;
    case 12:
        if (now - bonusTimer_ <= 500) return;
        bonusStage_ = 13;
        shotIndex_ = 0;
        if (VarnixBinkVideo* movie = teeMovies_[teeOrder_[0]].get()) movie->ShowFrame(0);
        bonusTimer_ = now;
        return;
    case 13:
        if (now - bonusTimer_ <= 500) return;
        bonusStage_ = 14;
        PlayOwn(TeeSamples + static_cast<int>(RandomUInt32() & 1u));
        PlayFromStart(teeMovies_[teeOrder_[shotIndex_]].get());
        return;
    case 14: {
        VarnixBinkVideo* movie = teeMovies_[teeOrder_[shotIndex_]].get();
        if (IsPlaying(movie)) {
            movie->Update();
            return;
        }
        LaunchDrive();
        return;
    }
    case 15: {
        // Read once before any update, so the movie pointer is known to be valid below. The shot
        // isn't over until both the ball and the movie have stopped, and the timer restarts until
        // then.
        const bool flying = IsPlaying(ballFlightMovie_.get());
        if (driveBall_.IsMoving() || flying) {
            driveBall_.Update();
            if (flying) ballFlightMovie_->Update();
            bonusTimer_ = now;
            return;
        }
        if (now - bonusTimer_ <= 1000) return;
        const int golfer = teeOrder_[shotIndex_];
        // Stored by golfer and not by shot number, so a resting ball stays tied to its golfer
        // whatever the tee order was.
        ballRestX_[golfer] = driveBall_.x;
        ballRestY_[golfer] = driveBall_.y;
        ++shotIndex_;
        // After the last shot shotIndex_ stays at 4, one past the end of teeOrder_, so stage 16
        // must not use it as an index.
        if (shotIndex_ < 4) {
            bonusStage_ = 13;
            if (VarnixBinkVideo* next = teeMovies_[teeOrder_[shotIndex_]].get()) next->ShowFrame(0);
            bonusTimer_ = now;
            return;
        }
        bonusStage_ = 16;
        bonusGameTotal_ = golferPrizes_[chosenGolfer_];
        const int rank = golferRanks_[chosenGolfer_];
        // Graded by rank here, because the limits in PlayPrizeClassSounds don't suit these prizes:
        // rank 1 pays 12 to 18 total bets and would sound the same as rank 0.
        const int tier = rank == 0 ? 2 : rank == 1 ? 1 : 0;
        PlayOwn(CreditsSamples + tier);
        PlayOwn(ApplauseSamples + tier);
        return;
    }
    default:
        return; // 16 waits for the end click
    }
}

// --- Hole in One -----------------------------------------------------------------------------------------------

void VideoSlotHarrowel::PrepareHoleInOne(bool replay) {
    bonusStage_ = 1;
    ironChoice_ = -1;
    // A replay keeps roundReplayed_ and the first win, since TakeRoundPrize needs both to add the
    // two rounds.
    if (!replay) {
        roundReplayed_ = 0;
        ironFirstWin_ = 0;
        ironSecondWin_ = 0;
    }
    DrawRanksAndPrizes(replay ? T::ReplayPrizes : T::IronPuttPrizes, ironRanks_, ironPrizes_);
}

void VideoSlotHarrowel::ChooseIron(int iron) {
    ironChoice_ = iron;
    bonusStage_ = 6;
    bonusTimer_ = Now();
}

// ChooseIron enters at stage 6. Two pauses of a second (6 and 7) lead to the swing (8), the shot's
// movie (9) and the prize and total (10 and 11). The rank dealt in PrepareHoleInOne decides which
// shot is seen.
void VideoSlotHarrowel::UpdateHoleInOne() {
    const uint32_t now = Now();
    switch (bonusStage_) {
    case 1:
        UpdateHover(T::IronRects, 4, hovered_);
        return;
    case 6:
        if (now - bonusTimer_ <= 1000) return;
        bonusStage_ = 7;
        bonusTimer_ = now;
        return;
    case 7:
        if (now - bonusTimer_ <= 1000) return;
        bonusStage_ = 8;
        PlayOwn(SwingSamples + static_cast<int>(RandomUInt32() & 1u));
        PlayFromStart(swingMovie_.get());
        return;
    case 8: {
        if (IsPlaying(swingMovie_.get())) {
            swingMovie_->Update();
            bonusTimer_ = now;
            return;
        }
        // If the swing movie is null, the timer still holds the start of stage 7, more than a
        // second ago, and this wait passes at once.
        if (now - bonusTimer_ <= 500) return;
        bonusStage_ = 9;
        const int rank = ironRanks_[ironChoice_];
        // The sound and the movie both follow the rank, so shotMovies_ must be in rank order: the
        // hole, the green, the sand, the pond.
        if (rank == 0) PlayOwn(HoleInOneSample);
        if (rank == 1) PlayOwn(GreenDropSamples + static_cast<int>(RandomUInt32() % 3u));
        if (rank == 2) PlayOwn(SandDropSample);
        if (rank == 3) PlayOwn(PondDropSample);
        PlayFromStart(shotMovies_[rank].get());
        return;
    }
    case 9: {
        VarnixBinkVideo* movie = shotMovies_[ironRanks_[ironChoice_]].get();
        if (IsPlaying(movie)) {
            movie->Update();
            bonusTimer_ = now;
            return;
        }
        if (now - bonusTimer_ <= 500) return;
        bonusStage_ = 10;
        PlayPrizeClassSounds(ironPrizes_[ironChoice_]);
        ironWinFade_.SetPosition(0, 0);
        ironWinFade_.MoveTo(1, 0, 750);
        return;
    }
    case 10:
    case 11:
        StepPrizeShown(ironWinFade_, 10, 750, now);
        return;
    default:
        return;
    }
}

// --- Putt for Dough ----------------------------------------------------------------------------------------------

void VideoSlotHarrowel::PreparePuttForDough(bool replay) {
    bonusStage_ = 1;
    puttChoice_ = -1;
    ballInCupPlayed_ = 0;
    // As in PrepareHoleInOne, the first win has to outlive a replay.
    if (!replay) {
        roundReplayed_ = 0;
        puttFirstWin_ = 0;
        puttSecondWin_ = 0;
    }
    DrawRanksAndPrizes(replay ? T::ReplayPrizes : T::IronPuttPrizes, puttRanks_, puttPrizes_);
    const VarnixPoint cup = Fractions(T::CupX, T::CupY);
    for (int k = 0; k < 4; ++k) {
        const int rank = puttRanks_[k];
        // Rank 0 gets exactly the value Fractions gives for the cup; UpdatePuttForDough later
        // compares against the same expression for equality.
        if (rank == 0) {
            puttSpots_[k] = cup;
            continue;
        }
        // A point drawn over the whole screen until it lies in its rank's ring about the cup.
        for (;;) {
            const VarnixPoint p{static_cast<float>(RandomFraction()), static_cast<float>(RandomFraction())};
            // Distance is measured in pixels, because equal fractions of the width and the height
            // aren't equal lengths. A point 60 pixels across and 80 down is 100 away: kept for
            // rank 2 (75 to 150), drawn again for rank 1 (15 to 75).
            const float dx = (p.x - cup.x) * PixelBasisWidth;
            const float dy = (p.y - cup.y) * PixelBasisHeight;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance > T::PuttRings[rank][0] && distance <= T::PuttRings[rank][1]) {
                puttSpots_[k] = p;
                break;
            }
        }
    }
    ballRolling_ = 0;
    // Until a putt is struck the ball rests at the first putt's start.
    puttBall_.SetPositionToPoint(Fractions(T::PuttStarts[0][0], T::PuttStarts[0][1]));
}

void VideoSlotHarrowel::ChoosePutt(int putt) {
    puttChoice_ = putt;
    bonusStage_ = 2;
    if (VarnixBinkVideo* movie = puttMovies_[putt].get()) movie->ShowFrame(0);
    bonusTimer_ = Now();
}

// ChoosePutt enters at stage 2, which holds the movie's first frame for half a second. Stage 3
// plays the putt and rolls the ball, and 4 and 5 show the prize and the total.
void VideoSlotHarrowel::UpdatePuttForDough() {
    const uint32_t now = Now();
    switch (bonusStage_) {
    case 1:
        UpdateHover(T::PuttRects, 4, hovered_);
        return;
    case 2:
        if (now - bonusTimer_ <= 500) return;
        bonusStage_ = 3;
        PlayFromStart(puttMovies_[puttChoice_].get());
        return;
    case 3: {
        const int k = puttChoice_;
        VarnixBinkVideo* movie = puttMovies_[k].get();
        // Entered once per putt, as ballRolling_ is set inside. A movie that stops before the
        // strike frame still releases the ball, so the round can't hang.
        if (!ballRolling_ && MovieReachedFrameOrStopped(movie, PuttStrikeFrame)) {
            ballRolling_ = 1;
            puttBall_.SetPositionToPoint(Fractions(T::PuttStarts[k][0], T::PuttStarts[k][1]));
            puttBall_.MoveToPointAtSpeed(puttSpots_[k], PuttSpeed);
            ballInCupPlayed_ = 0;
            PlayOwn(PuttSamples + static_cast<int>(RandomUInt32() & 1u));
            puttBreak_ = static_cast<int32_t>(RandomUInt32() % 3u);
            float extra = 0.0f;
            // The break is 50 pixels wide, with up to 20 more for putt 3 at break 2 and up to 27
            // more for putt 0 at break 1. It is kept as a fraction of the width, so an extra of 10
            // is stored as 60 / PixelBasisWidth.
            if (k == 3 && puttBreak_ == 2) extra = 20.0f * static_cast<float>(RandomFraction());
            if (k == 0 && puttBreak_ == 1) extra = 27.0f * static_cast<float>(RandomFraction());
            puttBreakSize_ = (50.0f + extra) / PixelBasisWidth;
            bonusTimer_ = now;
        } else if (ballRolling_) {
            if (puttBall_.IsMoving()) {
                puttBall_.Update();
                bonusTimer_ = now;
            } else {
                // Snapped to the exact spot, because the cup test below compares floats for
                // equality and a rounding remainder from the roll would make it fail.
                puttBall_.SetPositionToPoint(puttSpots_[k]);
                const VarnixPoint cup = Fractions(T::CupX, T::CupY);
                // This branch runs on every update of the closing pause, so the flag keeps the cup
                // sound to one play.
                if (puttBall_.x == cup.x && puttBall_.y == cup.y && !ballInCupPlayed_) {
                    PlayOwn(CupSample);
                    ballInCupPlayed_ = 1;
                }
                if (now - bonusTimer_ > 1000) {
                    bonusStage_ = 4;
                    PlayPrizeClassSounds(puttPrizes_[k]);
                    puttWinFade_.SetPosition(0, 0);
                    puttWinFade_.MoveTo(1, 0, 500);
                    bonusTimer_ = now;
                }
            }
        }
        // Outside the branches so that the swing plays on while the ball rolls. The ball alone
        // ends the stage, whether or not the movie has finished.
        if (IsPlaying(movie)) movie->Update();
        return;
    }
    case 4:
    case 5:
        StepPrizeShown(puttWinFade_, 4, 500, now);
        return;
    default:
        return;
    }
}
