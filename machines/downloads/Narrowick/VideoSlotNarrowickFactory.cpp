// VideoSlotNarrowick: the toy factory. One teddy bear per bonus symbol in view (at most five) drops
// down the chute at the player's click and rides past the three elf workers; what each elf builds on
// each bear is drawn as the factory opens. The first two elves add credits, the third adds to the
// multiplier; the win is the credits (one total bet when nothing was built) times the multiplier.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace T = VideoSlotNarrowickTables;

namespace {

// A movie shown on a moving texture from frame 0: once, or looping from `loopFrom`.
void ShowNarrowickMovie(VarnixMovingTexture& texture, VarnixBinkVideo* movie, bool loop, int loopFrom = 0) {
    // Without a movie the texture keeps what it shows. The step waiting for that movie still goes
    // on, because NarrowickMovieOver counts a null movie as over.
    if (!movie) return;
    texture.SetBinkVideo(movie);
    if (loop) movie->SetLoopStartFrame(loopFrom);
    // The same movie objects serve one bear after another, so each showing is wound back to its
    // first frame before it plays.
    movie->ShowFrame(0);
    movie->Play(loop);
}

// A movie that is not playing (over, never started, missing) lets its step go on.
bool NarrowickMovieOver(const VarnixBinkVideo* movie) {
    return !movie || !movie->IsOpen() || !movie->IsPlaying();
}

// Rectangles are stored as x, y, width, height: {0.2, 0.1, 0.1, 0.06} has its centre at (0.25,
// 0.13).
VarnixPoint RectCentre(const float* r) {
    return VarnixPoint{r[0] + r[2] / 2, r[1] + r[3] / 2};
}

} // namespace

// Started with the factory, again when the pointer leaves the button, and again when the next bear
// is awaited; the hover step in UpdateBonusGameScreen stops it.
void VideoSlotNarrowick::PulseChuteButton() {
    chuteButton_.PulseAlpha(0.0f, 1.0f, 500, 500, 250, true, 0);
}

void VideoSlotNarrowick::PulseInstructions() {
    instructions_.PulseAlpha(0.0f, 1.0f, 500, 750, 250, true, 0);
}

// Every outcome is drawn here, before the first click: which elves work on which bear, and for
// what value. The later steps just reveal it, which is why FactoryWinAsDrawn and PlayFactoryAtOnce
// can give the result at any point without drawing again. Timings, sounds and blinks are still
// random later, but do not touch the win.
void VideoSlotNarrowick::StartBonusGame() {
    // The session window stays shut while the factory fills the screen.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    factoryCredits_ = 0;
    // The multiplier starts at 1, so a round in which the third elf builds nothing pays the plain
    // credits.
    factoryMultiplier_ = 1;
    bearsLeft_ = std::min(CountVisible(T::SymbolBonus), T::MaxBears);
    machineState_ = FactoryWaitChute;
    bearIndex_ = elfIndex_ = 0;
    chuteHover_ = false;
    valueReleased_ = false;
    tokens_.clear();
    // Nothing of an earlier factory (played out at once) goes on playing.
    for (auto& movies : elfMovies_)
        for (auto& movie : movies)
            if (movie) movie->Stop();
    for (VarnixBinkVideo* movie : {chuteDrop_.get(), buildDust_.get()})
        if (movie) movie->Stop();
    // The elf workers start idle: each its station delay, then (as it goes idle) its awake length
    // and blink interval.
    for (int e = 0; e < T::ElfWorkers; ++e) {
        NarrowickFactoryElf& elf = elves_[e];
        elf.idleImage = e == 2 ? 1 : 0;
        elf.body.StopEffects();
        elf.body.SetTexture(std::string(ImageFolder) + (elf.idleImage ? "Bonus2/Animation/Elf2_Idle.png"
                                                                      : "Bonus2/Animation/Elf1_Idle.png"));
        elf.body.SetPosition(T::ElfBodyPoints[e][0], T::ElfBodyPoints[e][1]);
        elf.body.SetAlpha(1.0f);
        elf.sleep.SetTexture(std::string(ImageFolder) + "Bonus2/Sleep.png");
        elf.sleep.SetPosition(T::ElfSleepPoints[e][0], T::ElfSleepPoints[e][1]);
        elf.blink.SetTexture(std::string(ImageFolder) + "Bonus2/Blink.jpg");
        elf.blink.SetPosition(T::ElfBlinkPoints[e][0], T::ElfBlinkPoints[e][1]);
        elf.buildRequested = elf.built = elf.blinking = false;
        elf.stationDelay = 250 + 250 * static_cast<int32_t>(RandomUInt32() % 5);
        elf.state = ElfIdle;
        SetElfState(e, ElfIdle);
    }
    // Each bear: which elves work on it (the first two one in two, the third one in five), then the
    // three values drawn from the value table.
    bears_.clear();
    // The list is emptied first so that resize builds new bears; resizing alone would keep the
    // textures and effects of the last factory's bears.
    bears_.resize(static_cast<size_t>(bearsLeft_));
    const int32_t totalBet = linesPlayed_ * betPerLine_;
    for (NarrowickPartSprite& bear : bears_) {
        bear.works[0] = (RandomUInt32() & 1) == 0;
        bear.works[1] = (RandomUInt32() & 1) == 0;
        bear.works[2] = RandomUInt32() % 5 == 0;
        // Credit values are multiples of the total bet, multiplier values are plain. With 10 lines
        // at 5 the total bet is 50, so a table value of 2 is worth 100 credits from the first two
        // elves but adds 2 to the multiplier from the third. Values are drawn for idle elves as
        // well; the works flags decide whether they count.
        bear.values[0] = T::FactoryValues[RandomUInt32() % T::FactoryValueCount] * totalBet;
        bear.values[1] = T::FactoryValues[RandomUInt32() % T::FactoryValueCount] * totalBet;
        bear.values[2] = T::FactoryValues[RandomUInt32() % T::FactoryValueCount];
        bear.stage = 0;
        bear.state = BearResting;
        bear.texture.SetTexture(std::string(ImageFolder) + "Bonus2/" + T::BearStageImages[0]);
        bear.texture.SetPosition(T::BearStartPoint[0], T::BearStartPoint[1]);
        // The bears all wait on the same start point, hidden until their drop begins.
        bear.texture.SetAlpha(0.0f);
    }
    buildDustTexture_.StopEffects();
    if (buildDust_) buildDustTexture_.SetBinkVideo(buildDust_.get());
    buildDustTexture_.SetAlpha(0.0f);
    instructions_.StopEffects();
    instructions_.SetTexture(std::string(ImageFolder) + "Bonus2/Instructions.png");
    instructions_.SetPosition(T::InstructionsPoint[0], T::InstructionsPoint[1]);
    PulseInstructions();
    bonusEnd_.StopEffects();
    bonusEnd_.SetTexture(std::string(ImageFolder) + "Bonus2/BonusEnd.png");
    bonusEnd_.SetPosition(0.5f, 0.5f);
    bonusEnd_.SetAlpha(0.0f);
    chuteLights_.StopEffects();
    chuteLights_.SetTexture(std::string(ImageFolder) + "Bonus2/ChuteLights.png");
    chuteLights_.SetPosition(T::ChuteLightsPoint[0], T::ChuteLightsPoint[1]);
    chuteLights_.SetAlpha(0.0f);
    chuteButton_.StopEffects();
    chuteButton_.SetTexture(std::string(ImageFolder) + "Bonus2/ChuteActivate.jpg");
    // The picture is centred on the same rectangle that the hover and click tests use, so moving
    // that rectangle moves both.
    chuteButton_.SetPositionToPoint(RectCentre(T::ChuteButtonRect));
    PulseChuteButton();
    // The factory's music takes the place of the free-spin music; FinishFactory starts the latter
    // again.
    if (inFreeSpins_) StopFreeSpinMusic();
    FadeInOwn("Bonus/Factory/NarrowickBonusMusic.ogg", static_cast<int>(T::MusicFadeMs));
    DevLog("factory bonus triggered: " + std::to_string(bearsLeft_));
}

// Works out the win from the drawn bears without changing the round, so it has to follow the same
// rule as SetFactoryResult. With a total bet of 50, built credits of 100 and 50 and one multiplier
// value of 2, it gives 150 * 3 = 450. With no credits built, the bet stands in and the result is
// 50 * 3 = 150.
int64_t VideoSlotNarrowick::FactoryWinAsDrawn() const {
    int64_t credits = 0;
    int64_t multiplier = 1;
    for (const NarrowickPartSprite& bear : bears_) {
        credits += (bear.works[0] ? bear.values[0] : 0) + (bear.works[1] ? bear.values[1] : 0);
        multiplier += bear.works[2] ? bear.values[2] : 0;
    }
    if (credits == 0) credits = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    return credits * multiplier;
}

// --- the elf workers ---------------------------------------------------------------------------------------

void VideoSlotNarrowick::SetElfState(int e, int state) {
    // Each change of an elf's state passes through here, because entering a state also starts its
    // movie, sound and timers. A request to build is the exception that may be put off: it is then
    // kept in buildRequested and taken up by UpdateElves when the wake movie is over.
    NarrowickFactoryElf& elf = elves_[e];
    const uint32_t now = timeGetTime();
    const std::string worker = std::to_string(e + 1);
    static const char* const takes[3] = {"A", "B", "C"};
    if (state == ElfBuilding) {
        // "Work": an elf asleep wakes first, one waking builds once awake, one awake starts at once.
        if (elf.state == ElfAsleep || elf.state == ElfFalling) {
            SetElfState(e, ElfWaking);
            elf.buildRequested = true;
            return;
        }
        // The test of the wake movie matters: UpdateElves asks for the build while the state is
        // still ElfWaking but the movie has ended. Without it that request would be put off again
        // and again.
        if (elf.state == ElfWaking && !NarrowickMovieOver(elfMovies_[e][ElfMovieWake].get())) {
            elf.buildRequested = true;
            return;
        }
        elf.state = ElfBuilding;
        // Clearing built lets UpdateElves put the next part on once; it is also what
        // FactoryBuilding looks at before it reads the dust movie.
        elf.built = false;
        ShowNarrowickMovie(elf.body, elfMovies_[e][ElfMovieBuild].get(), true, T::ElfBuildLoopFrame);
        return;
    }
    elf.state = state;
    // Both overlays are cleared for every state entered below, so the sleep picture cannot stay
    // over an elf that has woken; ElfAsleep then starts its own pulse again.
    elf.sleep.StopAlphaPulse();
    elf.sleep.SetAlpha(0.0f);
    elf.blink.StopAlphaPulse();
    elf.blink.SetAlpha(0.0f);
    elf.blinking = false;
    switch (state) {
    case ElfAsleep:
        elf.sleep.PulseAlpha(0.35f, 1.0f, 250, 500, 500, true, 0);
        elf.stateTime = now;
        // Six steps of 1500 ms give a sleep of 3000 to 10500 ms.
        elf.sleepLength = 3000 + 1500 * static_cast<int32_t>(RandomUInt32() % 6);
        PlayOwn("Bonus/Factory/NarrowickElfFallAsleep" + worker + takes[RandomUInt32() % 3] + ".ogg");
        break;
    case ElfWaking:
        // The file name joins the elf's number, counted from 1, and a random take: elf index 1
        // with the third take plays NarrowickElfWake2C.
        PlayOwn("Bonus/Factory/NarrowickElfWake" + worker + takes[RandomUInt32() % 3] + ".ogg");
        ShowNarrowickMovie(elf.body, elfMovies_[e][ElfMovieWake].get(), false);
        break;
    case ElfFalling:
        ShowNarrowickMovie(elf.body, elfMovies_[e][ElfMovieFall].get(), false);
        break;
    case ElfIdle:
        elf.body.SetTexture(std::string(ImageFolder) + (elf.idleImage ? "Bonus2/Animation/Elf2_Idle.png"
                                                                      : "Bonus2/Animation/Elf1_Idle.png"));
        elf.stateTime = now;
        // Eight steps give 3000 to 13500 ms awake, and the blink interval below comes to 1500 to
        // 3500 ms. Both are drawn again on each return to idle, so the three elves drift apart.
        elf.awakeLength = 3000 + 1500 * static_cast<int32_t>(RandomUInt32() & 7);
        elf.blinkTime = now;
        elf.blinkInterval = 1500 + 500 * static_cast<int32_t>(RandomUInt32() % 5);
        break;
    case ElfDone:
        // Which noise is running depends on the elf, so both are stopped. The build movie loops
        // and would not end by itself, hence its explicit stop before the done movie is shown.
        StopOwn("Bonus/Factory/NarrowickPaintLoop.ogg");
        StopOwn("Bonus/Factory/NarrowickBuildLoop.ogg");
        if (VarnixBinkVideo* build = elfMovies_[e][ElfMovieBuild].get()) build->Stop();
        ShowNarrowickMovie(elf.body, elfMovies_[e][ElfMovieDone].get(), false);
        break;
    default:
        break;
    }
}

void VideoSlotNarrowick::UpdateElves() {
    const uint32_t now = timeGetTime();
    for (int e = 0; e < T::ElfWorkers; ++e) {
        NarrowickFactoryElf& elf = elves_[e];
        // All of the elf's movies are advanced before its state is looked at, so the tests below
        // see this pass's frame.
        for (auto& movie : elfMovies_[e])
            if (movie) movie->Update();
        elf.body.Update();
        elf.sleep.Update();
        elf.blink.Update();
        switch (elf.state) {
        case ElfAsleep:
            if (now - elf.stateTime > static_cast<uint32_t>(elf.sleepLength)) {
                // The elf wakes of its own accord here, so an old request is dropped and it goes
                // on to idle rather than to building.
                elf.buildRequested = false;
                SetElfState(e, ElfWaking);
            }
            break;
        case ElfWaking:
            if (NarrowickMovieOver(elfMovies_[e][ElfMovieWake].get())) {
                // The request is read and cleared before the change of state, so that it serves
                // for one build.
                const bool build = elf.buildRequested;
                elf.buildRequested = false;
                SetElfState(e, build ? ElfBuilding : ElfIdle);
            }
            break;
        case ElfFalling:
            if (NarrowickMovieOver(elfMovies_[e][ElfMovieFall].get())) SetElfState(e, ElfAsleep);
            break;
        case ElfBuilding:
            if (!elf.built && MovieReachedFrameOrStopped(elfMovies_[e][ElfMovieBuild].get(), T::ElfBuildFrame) &&
                bearIndex_ < static_cast<int>(bears_.size())) {
                // The part is on the bear: its new look, the dust, the workshop's noise.
                elf.built = true;
                NarrowickPartSprite& bear = bears_[static_cast<size_t>(bearIndex_)];
                // The picture depends on everything built so far, not just on this elf's part.
                // Stages 3, 2 and 1 are the first, second or third elf's work alone, 4 is the
                // first two, 5 the second and third, 6 the first and third, 7 all three. A bear
                // worked on by the first and third elves therefore goes 0, 3, 6.
                int stage = 3;
                if (e == 1)
                    stage = bear.works[0] ? 4 : 2;
                else if (e == 2)
                    stage = bear.works[0] && bear.works[1] ? 7 : bear.works[0] ? 6 : bear.works[1] ? 5 : 1;
                SetBearStage(bearIndex_, stage);
                buildDustTexture_.SetScale(T::DustScale);
                buildDustTexture_.SetPosition(bear.texture.x, bear.texture.y);
                buildDustTexture_.FadeFromTo(0.0f, 1.0f, T::DustFadeMs);
                if (buildDust_) {
                    // The dust movie is also the clock of this step: FactoryBuilding waits for one
                    // of its frames to release the value, and for its end to move on.
                    buildDust_->ShowFrame(0);
                    buildDust_->Play(false);
                }
                LoopOwn(e == 2 ? "Bonus/Factory/NarrowickPaintLoop.ogg" : "Bonus/Factory/NarrowickBuildLoop.ogg");
            }
            break;
        case ElfIdle:
            if (elf.blinking) {
                // The next interval is counted from the end of a blink, not from its start, so a
                // long run of blinks is still followed by a full pause.
                if (!elf.blink.IsAlphaPulsing()) {
                    elf.blinking = false;
                    elf.blinkTime = now;
                    elf.blinkInterval = 1500 + 500 * static_cast<int32_t>(RandomUInt32() % 5);
                }
            } else if (now - elf.blinkTime > static_cast<uint32_t>(elf.blinkInterval)) {
                // The eyes stay shut for 150 to 510 ms, and one to three blinks follow each other.
                const uint32_t hold = 150 + 90 * (RandomUInt32() % 5);
                const int times = 1 + static_cast<int>(RandomUInt32() % 3);
                elf.blink.PulseAlpha(0.0f, 1.0f, 67, hold, 67, true, times);
                elf.blinking = true;
            }
            if (now - elf.stateTime > static_cast<uint32_t>(elf.awakeLength)) SetElfState(e, ElfFalling);
            break;
        case ElfDone:
            if (NarrowickMovieOver(elfMovies_[e][ElfMovieDone].get())) SetElfState(e, ElfIdle);
            break;
        default:
            break;
        }
    }
}

// --- the bears -------------------------------------------------------------------------------------------

void VideoSlotNarrowick::SetBearState(int b, int state) {
    // Sets up one leg of a bear's way; UpdateBears notices when it has ended and
    // UpdateBonusGameScreen waits for BearResting before it goes on. BearRiding reads elfIndex_ as
    // the station to reach, so the index has to be set before the call.
    NarrowickPartSprite& bear = bears_[static_cast<size_t>(b)];
    bear.state = state;
    switch (state) {
    case BearDropping:
        bear.texture.SetPosition(T::BearStartPoint[0], T::BearStartPoint[1]);
        if (chuteDrop_) ShowNarrowickMovie(bear.texture, chuteDrop_.get(), false);
        bear.texture.SetAlpha(1.0f);
        PlayOwn("Bonus/Factory/NarrowickChuteDrop.ogg");
        break;
    case BearRiding: {
        // The ride starts at the station before the wanted one. For elfIndex_ 2 it goes from point
        // 1 to point 2; for the first elf both ends are point 0, so the bear is simply put there.
        const int from = std::max(0, elfIndex_ - 1);
        bear.texture.SetPosition(T::StationPoints[from][0], T::StationPoints[from][1]);
        bear.texture.MoveToAtSpeed(T::StationPoints[elfIndex_][0], T::StationPoints[elfIndex_][1], T::ConveyorSpeed);
        break;
    }
    case BearResting:
        // Resting is entered after a ride as well as after the carrying away; the vacuum noise
        // belongs to the latter, and NextStation starts it.
        StopOwn("Bonus/Factory/NarrowickVacuum.ogg");
        break;
    case BearCarried:
        // The starting height is kept because texture.y changes during the move, and the drawing
        // needs both ends of the flight to work out the arc.
        bear.hopStartY = bear.texture.y;
        bear.texture.RotateFromTo(360.0f, 0.0f, T::BearSpinMs, 0);
        bear.texture.MoveToAtSpeed(T::BearExitPoint[0], T::BearExitPoint[1], T::ExitSpeed);
        // The scaling comes after the move has been started so that it takes over that move's
        // duration, and the bear reaches its smaller size at the exit.
        bear.texture.ScaleFromTo(1.0f, 0.9f, bear.texture.GetDurationMs());
        break;
    default:
        break;
    }
}

void VideoSlotNarrowick::SetBearStage(int b, int stage) {
    NarrowickPartSprite& bear = bears_[static_cast<size_t>(b)];
    // The stage picks an image from a table, so it is held within the table's range.
    bear.stage = std::clamp(stage, 0, T::BearStages - 1);
    bear.texture.CrossFadeTo(0.0f, 1.0f, T::BearStageFadeMs,
                             std::string(ImageFolder) + "Bonus2/" + T::BearStageImages[bear.stage]);
}

void VideoSlotNarrowick::UpdateBears() {
    for (int b = 0; b < static_cast<int>(bears_.size()); ++b) {
        NarrowickPartSprite& bear = bears_[static_cast<size_t>(b)];
        bear.texture.Update();
        switch (bear.state) {
        case BearDropping:
            if (NarrowickMovieOver(chuteDrop_.get())) {
                // The drop was shown by a movie on this texture; the plain bear has to replace it
                // before the belt ride begins.
                bear.texture.SetTexture(std::string(ImageFolder) + "Bonus2/" + T::BearStageImages[0]);
                SetBearState(b, BearRiding);
            }
            break;
        case BearRiding:
            if (!bear.texture.IsMoving()) SetBearState(b, BearResting);
            break;
        case BearCarried:
            if (!bear.texture.IsMoving()) {
                // The bear is hidden before it rests, since bears stay in the list and are drawn
                // until the factory starts again.
                bear.texture.SetAlpha(0.0f);
                bear.texture.StopRotation();
                SetBearState(b, BearResting);
            }
            break;
        default:
            break;
        }
    }
}

void VideoSlotNarrowick::NextStation() {
    // After the last elf the index equals ElfWorkers and points past the stations and elves. It
    // stays so while the bear is carried away, so nothing in that state may index with it; the
    // next bear sets it back to 0.
    ++elfIndex_;
    if (elfIndex_ < T::ElfWorkers) {
        machineState_ = FactoryRiding;
        SetBearState(bearIndex_, BearRiding);
        LoopOwn("Bonus/Factory/NarrowickConveyorBeltLoop.ogg");
        return;
    }
    machineState_ = FactoryCarriedAway;
    SetBearState(bearIndex_, BearCarried);
    PlayOwn("Bonus/Factory/NarrowickVacuum.ogg");
}

// --- the value tokens ------------------------------------------------------------------------------------

void VideoSlotNarrowick::ReleaseToken(float x, float y, bool isMultiplier, int32_t value) {
    NarrowickPrizeToken token;
    const uint32_t now = timeGetTime();
    // A token goes from 1, waiting, to 2, flying to its display while fading in, to 3, fading out,
    // to 5, finished and ready for removal.
    token.state = 1;
    token.value = value;
    token.isMultiplier = isMultiplier;
    token.startTime = token.creationTime = now;
    token.delay = 0;
    const float* r = T::CreditsDisplayRect;
    token.text = std::make_unique<VarnixTextArea>();
    // The area is centred on the bear and has the size of the credits display for both kinds of
    // token.
    token.text->Create(x - r[2] / 2, y - r[3] / 2, r[2], r[3]);
    token.text->SetFont(largeFont_.get());
    token.text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    token.text->SetText(std::to_string(value) + (isMultiplier ? ":" : ""));
    // The texture gets a plain pointer while the token owns the area. The area lives on the heap,
    // so the pointer stays good when the token is moved into the list or shifted by an erase.
    token.texture.SetTextArea(token.text.get());
    token.texture.SetPosition(x, y);
    token.texture.SetAlpha(0.0f);
    tokens_.push_back(std::move(token));
    PlayOwn("Bonus/Factory/NarrowickCredits" + std::to_string(1 + RandomUInt32() % 5) + ".ogg");
}

// Moves each token on by at most one state and returns how many are still under way, which
// FactoryBuilding uses to hold the next step.
int VideoSlotNarrowick::UpdateTokens() {
    const uint32_t now = timeGetTime();
    int active = 0;
    for (NarrowickPrizeToken& token : tokens_) {
        token.texture.Update();
        if (token.state == 1 && now - token.startTime >= static_cast<uint32_t>(token.delay)) {
            token.state = 2;
            token.texture.MoveToPoint(RectCentre(token.isMultiplier ? T::MultiplierDisplayRect : T::CreditsDisplayRect),
                                      T::TokenFlightMs);
            token.texture.FadeFromTo(0.0f, 1.0f, T::TokenFadeInMs);
        } else if (token.state == 2 && !token.texture.IsAnimating()) {
            token.state = 3;
            token.texture.FadeFromTo(1.0f, 0.0f, T::TokenFadeOutMs);
        } else if (token.state == 3 && !token.texture.IsAnimating()) {
            token.state = 5;
        }
        if (token.state >= 1 && token.state <= 3) ++active;
    }
    const auto arrived =
        std::find_if(tokens_.begin(), tokens_.end(), [](const NarrowickPrizeToken& t) { return t.state == 5; });
    // One finished token is removed per call; another would go on the next pass. It is not counted
    // as active meanwhile, so it holds nothing up.
    if (arrived != tokens_.end()) tokens_.erase(arrived);
    return active;
}

void VideoSlotNarrowick::SetFactoryResult() {
    machineState_ = FactoryResult;
    // The bet replaces missing credits before the multiplication, so an earned multiplier still
    // counts: a bet of 50 with a multiplier of 3 pays 150. The display then shows the bet as the
    // credits.
    if (factoryCredits_ == 0) factoryCredits_ = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    bonusGameTotal_ = factoryCredits_ * factoryMultiplier_;
    bonusEnd_.FadeFromTo(0.0f, 1.0f, T::EndImageMs);
}

void VideoSlotNarrowick::UpdateBonusGameScreen() {
    // The factory's states are tested as one unbroken range, here and in PlayFactoryAtOnce, so a
    // new state has to be placed between these two.
    if (machineState_ < FactoryWaitChute || machineState_ > FactoryResult) return;
    if (Insta()) {
        PlayOwedFeatureAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    for (VarnixBinkVideo* movie : {chuteDrop_.get(), buildDust_.get()})
        if (movie) movie->Update();
    UpdateElves();
    UpdateBears();
    // The elves, bears and tokens move first, so the steps below judge this pass's state. A token
    // released further down is first counted in the next pass, which is also the first to reach
    // the branch that waits for it.
    const int activeTokens = UpdateTokens();
    for (VarnixMovingTexture* texture : {&instructions_, &chuteButton_, &chuteLights_, &bonusEnd_, &buildDustTexture_})
        texture->Update();
    switch (machineState_) {
    case FactoryWaitChute: {
        const VarnixPoint p = GetMousePosition();
        const bool over = IsPointInRect(p.x, p.y, T::ChuteButtonRect[0], T::ChuteButtonRect[1], T::ChuteButtonRect[2],
                                        T::ChuteButtonRect[3]);
        // Sound and pulse react to the change, not to the position, so the sound plays once for
        // each entry onto the button.
        if (over && !chuteHover_) {
            PlayOwn("Bonus/NarrowickMouseOver.ogg");
            chuteButton_.StopAlphaPulse();
            chuteButton_.SetAlpha(1.0f);
        } else if (!over && chuteHover_) {
            PulseChuteButton();
        }
        chuteHover_ = over;
        break;
    }
    case FactoryDropping:
    case FactoryRiding:
        // The drop passes into the ride to the first elf without a change of machineState_, so
        // both states wait here for the same thing: the bear at rest.
        if (bears_[static_cast<size_t>(bearIndex_)].state == BearResting) {
            StopOwn("Bonus/Factory/NarrowickConveyorBeltLoop.ogg");
            machineState_ = FactoryAtStation;
            // A new pause of 250 to 1250 ms is drawn for each arrival, before the elf either
            // starts or lets the bear pass.
            elves_[elfIndex_].stationDelay = 250 + 250 * static_cast<int32_t>(RandomUInt32() % 5);
            stateTimer_ = now;
        }
        break;
    case FactoryAtStation:
        if (GetTimeInState() > static_cast<uint32_t>(elves_[elfIndex_].stationDelay)) {
            const NarrowickFactoryElf& elf = elves_[elfIndex_];
            if (!bears_[static_cast<size_t>(bearIndex_)].works[elfIndex_]) {
                // Nothing to build on this bear: the elf dozes off.
                if (elf.state != ElfAsleep && elf.state != ElfFalling) SetElfState(elfIndex_, ElfFalling);
                NextStation();
            } else {
                machineState_ = FactoryBuilding;
                valueReleased_ = false;
                // A sleeping elf wakes before it builds, so the machine can be in FactoryBuilding
                // well before the elf is in ElfBuilding.
                SetElfState(elfIndex_, ElfBuilding);
            }
        }
        break;
    case FactoryBuilding: {
        NarrowickPartSprite& bear = bears_[static_cast<size_t>(bearIndex_)];
        const NarrowickFactoryElf& elf = elves_[elfIndex_];
        if (!valueReleased_) {
            // The dust settles on the built part: the elf is done and its value flies off.
            if (elf.state == ElfBuilding && elf.built && MovieReachedFrameOrStopped(buildDust_.get(), T::BuildDustDoneFrame)) {
                valueReleased_ = true;
                SetElfState(elfIndex_, ElfDone);
                ReleaseToken(bear.texture.x, bear.texture.y, elfIndex_ == 2, bear.values[elfIndex_]);
            }
        } else if (NarrowickMovieOver(buildDust_.get()) && elf.state == ElfIdle && activeTokens == 0) {
            if (elfIndex_ == 2)
                factoryMultiplier_ += bear.values[2];
            else
                factoryCredits_ += bear.values[elfIndex_];
            NextStation();
        }
        break;
    }
    case FactoryCarriedAway:
        if (bears_[static_cast<size_t>(bearIndex_)].state == BearResting) {
            // The count went down when the bear was dropped, so 0 here means that the bear just
            // carried off was the last. With three bears it reads 2, 1 and 0 at this point, and
            // the third leads to the result.
            if (bearsLeft_ > 0) {
                ++bearIndex_;
                elfIndex_ = 0;
                machineState_ = FactoryWaitChute;
                // Forgetting the hover makes a pointer already resting on the button count as a
                // new entry, which stops the pulse started below and plays the sound.
                chuteHover_ = false;
                PulseInstructions();
                PulseChuteButton();
            } else {
                SetFactoryResult();
            }
        }
        break;
    default:
        break;
    }
}

void VideoSlotNarrowick::DropBear() {
    machineState_ = FactoryDropping;
    chuteLights_.PulseAlpha(0.0f, 1.0f, 250, 750, 250, false, 1);
    instructions_.StopAlphaPulse();
    // The fade starts from the alpha that the pulse had reached, so the instructions do not jump
    // to full brightness first.
    instructions_.FadeFromTo(instructions_.GetAlpha(), 0.0f, 250);
    --bearsLeft_;
    PlayOwn("Bonus/Factory/NarrowickPushButton.ogg");
    SetBearState(bearIndex_, BearDropping);
}

void VideoSlotNarrowick::BonusInputCallback(void* context, GUIEvent event) {
    // The input system calls a static function, so the machine itself travels as the context
    // pointer.
    if (context) static_cast<VideoSlotNarrowick*>(context)->OnBonusInput(event);
}

void VideoSlotNarrowick::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || phase_ != featurePhases_.bonusGame) return;
    if (machineState_ == FactoryWaitChute) {
        const VarnixPoint p = GetMousePosition();
        if (IsPointInRect(p.x, p.y, T::ChuteButtonRect[0], T::ChuteButtonRect[1], T::ChuteButtonRect[2],
                          T::ChuteButtonRect[3]))
            DropBear();
    } else if (machineState_ == FactoryResult) {
        // The end's click counts once the result is fully shown.
        bonusEnd_.Update();
        if (bonusEnd_.GetAlpha() >= 1.0f) FinishFactory();
    }
}

// Can break in at any point of a running round. The totals are worked out afresh from all bears
// and replace the running ones, so a bear already credited with 100 is not counted twice. Once the
// result stands, another call does nothing.
void VideoSlotNarrowick::PlayFactoryAtOnce() {
    if (machineState_ < FactoryWaitChute || machineState_ >= FactoryResult) return;
    // What every bear gets is drawn already: the credits and the multiplier as they end.
    int64_t credits = 0;
    int32_t multiplier = 1;
    for (const NarrowickPartSprite& bear : bears_) {
        credits += (bear.works[0] ? bear.values[0] : 0) + (bear.works[1] ? bear.values[1] : 0);
        multiplier += bear.works[2] ? bear.values[2] : 0;
    }
    factoryCredits_ = credits;
    factoryMultiplier_ = multiplier;
    bearsLeft_ = 0;
    // The indexes are left as after the last bear's last station; the lower limit of 0 covers an
    // empty list.
    bearIndex_ = std::max(0, static_cast<int>(bears_.size()) - 1);
    elfIndex_ = T::ElfWorkers;
    SetFactoryResult();
}

// With route false the round is closed and recorded but the screen is not ended, which leaves that
// step to the caller.
void VideoSlotNarrowick::FinishFactory(bool route) {
    machineState_ = FeatureIdle;
    FadeOutOwn("Bonus/Factory/NarrowickBonusMusic.ogg", static_cast<int>(T::MusicFadeMs));
    // A factory played out at once leaves no workshop noise behind.
    for (const char* loop : {"Bonus/Factory/NarrowickConveyorBeltLoop.ogg", "Bonus/Factory/NarrowickBuildLoop.ogg",
                             "Bonus/Factory/NarrowickPaintLoop.ogg"})
        StopOwn(loop);
    tokens_.clear();
    if (inFreeSpins_) StartFreeSpinMusic();
    RecordFactoryRound();
    // The "Bonus Paid:" record goes in as the spin is evaluated.
    factoryAwarded_ = true;
    if (route) EndBonusScreen();
}
