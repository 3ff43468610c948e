// VideoSlotHesterwick: the bingo bonus game. Every number called on the card's way to the bonus is
// played in calling order onto a freshly dealt card; the ball the player picks hides how many
// doubler cells the card gets. The win is the prize ladder's entry for the lines completed times
// the multiplier, paid as the "Bonus Paid:" record with the spin that won the round.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/ControlRegistry.h"
#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotHesterwickTables;

namespace {

// Positions are fractions of the screen, 0 to 1 on both axes. TubeStart and BallWindow share one
// x, so the first ball rolls straight along the tube, from y 0.945312 to y 0.489583.
constexpr VarnixPoint TubeStart{0.75293f, 0.945312f};
constexpr VarnixPoint BallWindow{0.75293f, 0.489583f};
// Left and top edges of the balls' hit rectangles. Neighbours overlap slightly at their corners:
// ball 0 reaches x 0.180664 and y 0.604166, while ball 1 starts at x 0.164062 and y 0.596354.
constexpr float BallRectX[T::BallCount] = {0.0478516f, 0.164062f, 0.280273f, 0.396484f, 0.512695f};
constexpr float BallRectY[T::BallCount] = {0.427083f, 0.596354f, 0.427083f, 0.596354f, 0.427083f};
constexpr float BallRectWidth = 0.132812f;
constexpr float BallRectHeight = 0.177083f;
// Waits in milliseconds. StepBonusState restarts stateTimer_ while a fade or a cell's growth is
// running, so the reveal and dealt waits count from the end of the animation, not from its start.
constexpr uint32_t RevealChosenMs = 750;
constexpr uint32_t RevealOthersMs = 1000;
constexpr uint32_t DealStepMs = 90;
constexpr uint32_t DealtMs = 1000;
constexpr uint32_t MissedMs = 500;
constexpr uint32_t RoundOverMs = 2500;
constexpr int MusicFadeMs = 500;

// The kind of line movie each card line plays: columns vertical, rows horizontal, then the two
// diagonals.
int LineMovieKind(int line) {
    if (line < 5) return 0;
    if (line < 10) return 1;
    return line == 10 ? 2 : 3;
}

void DebugTrace(const std::string& text) {
    Platform::LogLine(text);
}

} // namespace

// Cells are numbered column by column, five to a column. Cell 7 is column 1, row 2, so its centre
// is x 0.0947266 + 0.125977 = 0.2207036 and y 0.220052 + 2 * 0.167969 = 0.55599.
VarnixPoint VideoSlotHesterwick::CardCellPoint(int cell) {
    const int column = cell / 5;
    const int row = cell % 5;
    return VarnixPoint{0.0947266f + 0.125977f * static_cast<float>(column),
                       0.220052f + 0.167969f * static_cast<float>(row)};
}

// Edges count as inside, and the search stops at the first hit, so the lower index wins where
// rectangles overlap: the point (0.17, 0.6) lies in balls 0 and 1 and gives 0. A point on no ball
// gives -1.
int VideoSlotHesterwick::BallAt(float x, float y) {
    for (int b = 0; b < T::BallCount; ++b)
        if (x >= BallRectX[b] && x <= BallRectX[b] + BallRectWidth && y >= BallRectY[b] &&
            y <= BallRectY[b] + BallRectHeight)
            return b;
    return -1;
}

// Gives 0 when ballIndex_ points at no ball, which covers an empty list and the moment after the
// last ball has been counted.
int32_t VideoSlotHesterwick::CurrentBallNumber() const {
    if (ballIndex_ < 0 || ballIndex_ >= static_cast<int32_t>(calledNumbers_.size())) return 0;
    return calledNumbers_[static_cast<size_t>(ballIndex_)];
}

VarnixBinkVideo* VideoSlotHesterwick::LineMovieOf(int line) const {
    return lineMovies_[LineMovieKind(line)].get();
}

// BingoBallToCard asks this before daubing, so the movie of a line just completed can play out
// before the next ball changes the card.
bool VideoSlotHesterwick::IsLineMoviePlaying() const {
    for (const auto& movie : lineMovies_)
        if (movie && movie->IsPlaying()) return true;
    return false;
}

// --- the round's start -----------------------------------------------------------------------------------

void VideoSlotHesterwick::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    congratsFade_.SetPosition(0.0f, 0.0f);
    bingoState_ = BingoChooseBall;
    tubeSpeed_ = developerMode_ && instaSpin_ ? InstaTubeSpeed : TubeSpeed;
    // During the choice this holds the ball under the mouse, or -1 for none. ChooseBall then fixes
    // it to the ball picked.
    chosenBall_ = -1;
    bonusGameTotal_ = 0;
    tubeBall_.SetPositionToPoint(TubeStart);
    ballIndex_ = 0;
    lineMoviePending_.fill(false);
    lineMovieShown_.fill(false);
    cellParticlePending_.fill(false);
    flyingBall_.SetPositionToPoint(BallWindow);
    // The doubler counts are dealt to the balls before the player picks, so the pick decides which
    // of them applies. The card built below gets its doublers later, in ChooseBall.
    ballValues_ = HesterwickBingoCard::DealBallValues();
    for (MoveableItem& fade : valueFades_)
        fade.SetPosition(0.0f, 0.0f);
    card_.Build();
    cardCellStates_.fill(CardCellHidden);
    cellDealt_.fill(false);
    // The centre counts as dealt from the start, so the random draw in DealNextCell passes over
    // it.
    cellDealt_[T::CardCentreCell] = true;
    for (MoveableItem& scale : cellScales_)
        scale.SetPosition(0.0f, 0.0f);
    cellsDealt_ = 0;
    DebugTrace("Number of balls to Draw: " + std::to_string(calledNumbers_.size()));
    if (VarnixSample* music = machineSamples_[SampleBonusMusic].get())
        music->FadeIn(MusicFadeMs, 100, FadeInPlayLooped);
    stateTimer_ = timeGetTime();
}

// --- input -------------------------------------------------------------------------------------------------

void VideoSlotHesterwick::HesterwickBonusScreenCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotHesterwick*>(context)->OnBonusScreenInput(event);
}

void VideoSlotHesterwick::OnBonusScreenInput(const GUIEvent& event) {
    // Clicks act in two states, the ball choice and the closing panel. While values fade, cells
    // are dealt or balls roll, a click changes nothing.
    if (event.eventCode != GUIEventLeftReleased || phase_ != featurePhases_.bonusGame) return;
    if (bingoState_ == BingoChooseBall) {
        const VarnixPoint mouse = GetMousePosition();
        const int ball = BallAt(mouse.x, mouse.y);
        if (ball >= 0) ChooseBall(ball);
    } else if (bingoState_ == BingoCongratulations) {
        FinishBonusRound();
    }
}

void VideoSlotHesterwick::RegisterBonusControls() {
    // In developer mode with instant or automatic play the round is played without clicks, so no
    // controls are offered. The ball rectangles registered below are the ones BallAt tests.
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_)) || !bonusGameInput_ ||
        phase_ != featurePhases_.bonusGame)
        return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    if (bingoState_ == BingoChooseBall) {
        // The balls, painted into the ball choice's panel.
        for (int b = 0; b < T::BallCount; ++b)
            ControlRegistry::RegisterPainted(owner, "Ball " + std::to_string(b + 1),
                                             VarnixRect{BallRectX[b], BallRectY[b], BallRectWidth, BallRectHeight},
                                             {selectBallBackImage_, ballHighlights_[b]});
    } else if (bingoState_ == BingoCongratulations) {
        // The round's end goes at a click anywhere.
        ControlRegistry::Register(owner, "Collect", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, congratsBackImage_);
    }
}

void VideoSlotHesterwick::ChooseBall(int ball) {
    // The first pick moves the state on to BingoRevealChosen, so a second call fails this test and
    // the doublers are placed once per round.
    if (bingoState_ != BingoChooseBall || ball < 0 || ball >= T::BallCount) return;
    chosenBall_ = ball;
    bingoState_ = BingoRevealChosen;
    // The doublers have to be on the card before the first daub, because DaubBall reads the cell's
    // doubler flag when the ball lands.
    card_.PlaceDoublers(ballValues_[static_cast<size_t>(ball)]);
    valueFades_[static_cast<size_t>(ball)].SetPosition(0.0f, 0.0f);
    valueFades_[static_cast<size_t>(ball)].MoveTo(1.0f, 0.0f, ValueFadeMs);
    stateTimer_ = timeGetTime();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Hesterwick ball " + std::to_string(ball + 1) + " chosen, " +
                          std::to_string(ballValues_[static_cast<size_t>(ball)]) + " doublers");
}

// Needs bonusGameTotal_ to be final, since it is recorded as it stands. The round is recorded and
// the win added before EndBonusScreen closes the bonus.
void VideoSlotHesterwick::FinishBonusRound() {
    if (phase_ != featurePhases_.bonusGame) return;
    if (VarnixSample* music = machineSamples_[SampleBonusMusic].get()) music->FadeOut(MusicFadeMs, -1, FadeEndStop);
    cardFinished_ = true;
    RecordBingoRound(bonusGameTotal_, card_.GetLinesCompleted());
    AddWin(MakeFeatureWin(T::SymbolBallB));
    if (developerMode_) Platform::LogLine("Dev Mode: Hesterwick bingo bonus paid " + std::to_string(bonusGameTotal_));
    EndBonusScreen();
}

// --- the frame -------------------------------------------------------------------------------------------------

void VideoSlotHesterwick::UpdateBonusGameScreen() {
    if (phase_ != featurePhases_.bonusGame) return;
    // The comparison relies on the order of the state values: BingoChooseBall is the lowest state
    // in which this round can be played out.
    if (developerMode_ && (instaSpin_ || autoPlay_) && bingoState_ >= BingoChooseBall) {
        PlayBonusRoundAtOnce();
        return;
    }
    // Movies advance before the state does, so the BingoBallToCard step can daub in the same frame
    // in which the last line movie ends.
    UpdateBonusMovies();
    StepBonusState();
}

void VideoSlotHesterwick::UpdateBonusMovies() {
    for (int kind = 0; kind < 4; ++kind) {
        if (!lineMovieShown_[static_cast<size_t>(kind)]) continue;
        VarnixBinkVideo* movie = lineMovies_[kind].get();
        if (movie && movie->IsPlaying()) {
            movie->Update();
            continue;
        }
        lineMovieShown_[static_cast<size_t>(kind)] = false;
        for (int line = 0; line < T::CardLineCount; ++line)
            if (LineMovieKind(line) == kind) lineMoviePending_[static_cast<size_t>(line)] = false;
    }
    for (int line = 0; line < T::CardLineCount; ++line)
        for (int32_t cell : T::CardLines[line]) {
            // Finds the first cell on the line whose particles are pending, advances its column's
            // movie or clears the flag once the movie has stopped, then leaves the line. The
            // drawing code walks the lines in the same way.
            if (!cellParticlePending_[static_cast<size_t>(cell)]) continue;
            VarnixBinkVideo* movie = ParticleMovie(cell / 5);
            if (movie && movie->IsPlaying())
                movie->Update();
            else
                cellParticlePending_[static_cast<size_t>(cell)] = false;
            break;
        }
}

void VideoSlotHesterwick::StepBonusState() {
    const uint32_t now = timeGetTime();
    switch (bingoState_) {
    case BingoChooseBall: {
        const VarnixPoint mouse = GetMousePosition();
        const int hovered = BallAt(mouse.x, mouse.y);
        // Comparing with the ball hovered in the last frame plays the sound once on entering a
        // ball. Leaving sets chosenBall_ to -1, so coming back plays it again.
        if (hovered >= 0 && hovered != chosenBall_) PlayMachineSample(SampleMouseOver);
        chosenBall_ = hovered;
        break;
    }
    case BingoRevealChosen: {
        MoveableItem& fade = valueFades_[static_cast<size_t>(chosenBall_)];
        if (fade.IsMoving()) {
            fade.Update();
            // Pushing the timer forward during the fade makes the 750 ms count from the moment the
            // value is fully visible.
            stateTimer_ = now;
        } else if (GetTimeInState() > RevealChosenMs) {
            bingoState_ = BingoRevealOthers;
            for (int b = 0; b < T::BallCount; ++b)
                if (b != chosenBall_) {
                    valueFades_[static_cast<size_t>(b)].SetPosition(0.0f, 0.0f);
                    valueFades_[static_cast<size_t>(b)].MoveTo(1.0f, 0.0f, ValueFadeMs);
                }
            stateTimer_ = now;
        }
        break;
    }
    case BingoRevealOthers: {
        bool running = false;
        for (int b = 0; b < T::BallCount; ++b) {
            MoveableItem& fade = valueFades_[static_cast<size_t>(b)];
            // A fade that finishes in this frame still counts as running, so the wait before the
            // deal begins after the last of them.
            if (b == chosenBall_ || !fade.IsMoving()) continue;
            fade.Update();
            running = true;
        }
        if (running)
            stateTimer_ = now;
        else if (GetTimeInState() > RevealOthersMs)
            StartDealingCard();
        break;
    }
    case BingoDealCard: {
        // cellsDealt_ starts at 1 for the centre. The bound matters: with all cells dealt, the
        // search for a free one in DealNextCell would not end.
        if (cellsDealt_ < T::CardCellCount && now - dealTime_ > DealStepMs) DealNextCell();
        bool allShown = true;
        for (int cell = 0; cell < T::CardCellCount; ++cell) {
            // The centre is not dealt and stays out of CardCellShown during the deal, so without
            // this skip allShown could not become true.
            if (cell == T::CardCentreCell) continue;
            if (cardCellStates_[static_cast<size_t>(cell)] == CardCellAppearing) {
                MoveableItem& scale = cellScales_[static_cast<size_t>(cell)];
                scale.Update();
                if (!scale.IsMoving()) cardCellStates_[static_cast<size_t>(cell)] = CardCellShown;
            }
            if (cardCellStates_[static_cast<size_t>(cell)] != CardCellShown) allShown = false;
        }
        if (!allShown)
            stateTimer_ = now;
        else if (GetTimeInState() > DealtMs)
            RollFirstBall();
        break;
    }
    case BingoRollBall:
        if (tubeBall_.IsMoving()) tubeBall_.Update();
        if (!tubeBall_.IsMoving()) BallArrived();
        break;
    case BingoBallMissed:
        if (GetTimeInState() > MissedMs) {
            ++ballIndex_;
            AfterBall();
        }
        break;
    case BingoBallToCard:
        if (flyingBall_.IsMoving()) flyingBall_.Update();
        // Both the flight and any line movie must be over. A ball that arrives early rests on its
        // cell until then.
        if (!flyingBall_.IsMoving() && !IsLineMoviePlaying()) DaubBall();
        break;
    case BingoRoundOver:
        if (GetTimeInState() > RoundOverMs) {
            bingoState_ = BingoCongratulations;
            congratsFade_.SetPosition(0.0f, 0.0f);
            congratsFade_.MoveTo(1.0f, 0.0f, CongratsFadeMs);
            stateTimer_ = now;
        }
        break;
    case BingoCongratulations:
        if (congratsFade_.IsMoving()) congratsFade_.Update();
        break;
    default:
        break;
    }
}

void VideoSlotHesterwick::StartDealingCard() {
    bingoState_ = BingoDealCard;
    // One for the centre, which needs no dealing. Starting dealTime_ now delays the first cell by
    // one deal step as well.
    cellsDealt_ = 1;
    cellDealt_[T::CardCentreCell] = true;
    dealTime_ = timeGetTime();
    stateTimer_ = dealTime_;
}

void VideoSlotHesterwick::DealNextCell() {
    ++cellsDealt_;
    PlayMachineSample(SamplePopInFirst + static_cast<int>(RandomUInt32() % 5u));
    int cell;
    // Draws again until it hits a cell not yet dealt, which gives a random order without repeats.
    // The caller guarantees that one is left.
    do {
        cell = static_cast<int>(RandomUInt32() % T::CardCellCount);
    } while (cellDealt_[static_cast<size_t>(cell)]);
    cellDealt_[static_cast<size_t>(cell)] = true;
    cardCellStates_[static_cast<size_t>(cell)] = CardCellAppearing;
    cellScales_[static_cast<size_t>(cell)].SetPosition(0.0f, 0.0f);
    cellScales_[static_cast<size_t>(cell)].MoveTo(1.0f, 1.0f, CellScaleMs);
    dealTime_ = timeGetTime();
}

void VideoSlotHesterwick::RollFirstBall() {
    bingoState_ = BingoRollBall;
    ballIndex_ = 0;
    tubeBall_.SetPositionToPoint(TubeStart);
    tubeBall_.MoveToAtSpeed(BallWindow.x, BallWindow.y, tubeSpeed_);
}

// tubeBall_ is the position of the first called ball, and the others follow at BallSpacing. Moving
// it on by one spacing therefore brings the next ball to the window.
void VideoSlotHesterwick::RollNextBall() {
    bingoState_ = BingoRollBall;
    tubeBall_.MoveToAtSpeed(tubeBall_.x, tubeBall_.y - BallSpacing, tubeSpeed_);
}

void VideoSlotHesterwick::BallArrived() {
    // The next roll is measured from this position, so landing exactly on the target keeps small
    // overshoots from adding up over the balls.
    tubeBall_.SetPosition(tubeBall_.GetTargetX(), tubeBall_.GetTargetY());
    DebugTrace("Checking vector at: " + std::to_string(ballIndex_));
    const int32_t n = CurrentBallNumber();
    const int cell = card_.FindCell(n);
    if (cell >= 0) {
        bingoState_ = BingoBallToCard;
        flyingBall_.SetPositionToPoint(BallWindow);
        PlayMachineSample(SampleSlide);
        DebugTrace("Ball on Card found; NUMBER: " + std::to_string(n));
        const VarnixPoint target = CardCellPoint(cell);
        flyingBall_.MoveToAtSpeed(target.x, target.y, developerMode_ && instaSpin_ ? InstaFlyingSpeed : FlyingSpeed);
    } else {
        bingoState_ = BingoBallMissed;
        stateTimer_ = timeGetTime();
    }
}

void VideoSlotHesterwick::DaubBall() {
    if (VarnixSample* slide = machineSamples_[SampleSlide].get()) slide->Stop();
    PlayMachineSample(SampleStop);
    // The cell is looked up again from ballIndex_, which must not change between BallArrived and
    // here.
    const int cell = card_.FindCell(CurrentBallNumber());
    if (cell >= 0) {
        card_.Daub(cell);
        cardCellStates_[static_cast<size_t>(cell)] = CardCellDaubed;
        if (card_.GetCell(cell).doubler) {
            PlayMachineSample(SampleDoubler);
            cellParticlePending_[static_cast<size_t>(cell)] = true;
            if (VarnixBinkVideo* movie = ParticleMovie(cell / 5)) {
                movie->ShowFrame(0);
                movie->PlayLoops(1);
            }
        }
        // Order matters: the daub comes first, then the line check, then the prize. The prize is
        // assigned, not added, so the total is the value of the whole card so far.
        PlayLineCompletions(card_.CheckLines());
        bonusGameTotal_ = card_.Prize(TotalBetCredits());
    }
    ++ballIndex_;
    AfterBall();
}

void VideoSlotHesterwick::PlayLineCompletions(const std::vector<HesterwickBingoCard::CompletedLine>& lines) {
    for (const HesterwickBingoCard::CompletedLine& done : lines) {
        lineMoviePending_[static_cast<size_t>(done.line)] = true;
        const int kind = LineMovieKind(done.line);
        // The movie is started if its kind is not already marked as shown; otherwise the line
        // joins the one under way. A negative call means that no announcement is played for the
        // line.
        if (!lineMovieShown_[static_cast<size_t>(kind)]) {
            lineMovieShown_[static_cast<size_t>(kind)] = true;
            if (VarnixBinkVideo* movie = lineMovies_[kind].get()) {
                movie->ShowFrame(0);
                movie->PlayLoops(1);
            }
        }
        if (done.call >= 0) PlayMachineSample(SampleBingoFirst + done.call);
    }
}

void VideoSlotHesterwick::AfterBall() {
    // Callers have already moved ballIndex_ past the ball just handled. With 30 called numbers,
    // the round ends when it reaches 30, or earlier on a full card.
    if (ballIndex_ >= static_cast<int32_t>(calledNumbers_.size()) || card_.IsBlackout()) {
        bingoState_ = BingoRoundOver;
        stateTimer_ = timeGetTime();
        if (developerMode_)
            Platform::LogLine("Dev Mode: Hesterwick bingo round over, " + std::to_string(card_.GetLinesCompleted()) +
                              " lines, multiplier " + std::to_string(card_.GetMultiplier()) + ", total bet " +
                              std::to_string(TotalBetCredits()) + ", win " + std::to_string(bonusGameTotal_));
        return;
    }
    RollNextBall();
}

// --- leaving -------------------------------------------------------------------------------------------------

void VideoSlotHesterwick::PlayBonusRoundAtOnce() {
    if (phase_ != featurePhases_.bonusGame || bingoState_ < BingoChooseBall) return;
    if (bingoState_ == BingoChooseBall) ChooseBall(static_cast<int>(RandomUInt32() % T::BallCount));
    // The ball on its way lands; the balls still in the tube follow, until the card is full.
    if (bingoState_ == BingoBallToCard) {
        // BallArrived enters this state after finding the cell, so the lookup succeeds again.
        // Counting the ball here keeps the loop below from playing it twice; a missed ball is
        // stepped over likewise.
        const int cell = card_.FindCell(CurrentBallNumber());
        card_.Daub(cell);
        card_.CheckLines();
        ++ballIndex_;
    } else if (bingoState_ == BingoBallMissed) {
        ++ballIndex_;
    }
    if (bingoState_ != BingoRoundOver && bingoState_ != BingoCongratulations) {
        // In BingoRollBall the rolling ball has not been counted yet, so the loop begins with it.
        // The lines returned by CheckLines are dropped, as no movie or call is played here.
        for (; ballIndex_ < static_cast<int32_t>(calledNumbers_.size()) && !card_.IsBlackout(); ++ballIndex_) {
            const int cell = card_.FindCell(CurrentBallNumber());
            if (cell < 0) continue;
            card_.Daub(cell);
            card_.CheckLines();
        }
        // A round in which no ball matched pays nothing.
        bool matched = false;
        for (int cell = 0; cell < T::CardCellCount; ++cell)
            matched = matched || card_.GetCell(cell).daubed;
        // In a round played ball by ball the total stays 0 until the first daub, and this keeps
        // the same result. A round already over skips the block and keeps its total.
        bonusGameTotal_ = matched ? card_.Prize(TotalBetCredits()) : 0;
    }
    bingoState_ = BingoCongratulations;
    FinishBonusRound();
}

// Returns true when a feature of this machine was settled here: the lucky match is ended, or the
// bingo round is played to its payment. Anything else goes to the base class.
bool VideoSlotHesterwick::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && bingoState_ == BingoLuckyMatch) {
        EndLuckyMatch();
        return true;
    }
    if (phase_ == featurePhases_.bonusGame && bingoState_ >= BingoChooseBall) {
        PlayBonusRoundAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
