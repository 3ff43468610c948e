// VideoSlotGravenor: the balloon-pop bonus on the bonus-game screen. The balloons' draws and
// shuffle, the dart's press and release, the reveals frame by frame, the collecting click, the
// drawing, and the bonus's textures, fonts and texts (loading stages 50 .. 95) and their release.
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"

#include "engine/ControlRegistry.h"
#include "engine/MouseCursor.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cstdio>

namespace T = VideoSlotGravenorTables;

namespace {

// Eight column positions and four row positions, as fractions of the screen, make the grid of
// balloon places. They are the top-left corners of the balloon images, not their centres; HitRect
// adds the inset that leads to the clickable part.
constexpr float PlaceX[8] = {0.06625f, 0.1625f, 0.25875f, 0.35625f, 0.455f, 0.5525f, 0.6525f, 0.75375f};
constexpr float PlaceY[4] = {0.136667f, 0.288333f, 0.436667f, 0.581667f};
constexpr float BalloonWidth = 0.24f;
constexpr float BalloonHeight = 0.18f;
constexpr float LabelWidth = 0.175f;
constexpr float LabelHeight = 0.233333f;
constexpr VarnixRect RevealBoxRect{0.16125f, 0.925f, 0.22f, 0.0516667f};
constexpr VarnixRect TotalBoxRect{0.625f, 0.925f, 0.22f, 0.0516667f};
constexpr VarnixRect LightsRect{0.0f, 0.0f, 1.0f, 0.181667f};
constexpr uint32_t SwayMs = 750;

// Indexed by balloon colour, in the same order as FirstLoopPatterns. Changing the order of one
// array alone would give a balloon the still and pop images of one colour and the first loop of
// another.
const char* const ColourNames[BalloonColourCount] = {"Blue", "Green", "Pink", "Purple", "Red", "Yellow"};
// The first loops' frame patterns: two of them have no underscore.
const char* const FirstLoopPatterns[BalloonColourCount] = {"Blue1_%02d.png",  "Green1_%02d.png", "Pink1_%02d.png",
                                                           "Purple1%02d.png", "Red1%02d.png",    "Yellow1_%02d.png"};

// Fills the frame number into the pattern and puts the balloon folder in front, so
// "Blue1_%02d.png" with frame 3 ends in "Blue1_03.png". The pattern must hold exactly one integer
// conversion, and a name longer than 63 characters would be cut off by snprintf.
std::string Frame(const char* pattern, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, frame);
    return std::string(VideoSlotGravenor::BalloonFolder) + name;
}

std::string Number(int64_t value) {
    return std::to_string(value);
}

} // namespace

// --- layout ---------------------------------------------------------------------------------------------

void VideoSlotGravenor::InitBalloonPositions() {
    // Places run row by row: index 10 is column 10 % 8 = 2 and row 10 / 8 = 1, so it lies at
    // (0.25875, 0.288333). The two tables cover 32 places, which BalloonCount must not exceed.
    for (int i = 0; i < BalloonCount; ++i)
        balloonPlaces_[i] = VarnixPoint{PlaceX[i % 8], PlaceY[i / 8]};
}

// Gives the clickable part of a balloon, well inside its 0.24 by 0.18 image. Press, release and
// the registered controls share this rectangle, so a change here moves all three together. It is
// measured from the resting place and leaves swayOffset out.
VarnixRect VideoSlotGravenor::HitRect(const VarnixPoint& place) {
    return VarnixRect{place.x + 0.043125f, place.y + 0.0575f, 0.125f, 0.09375f};
}

int VideoSlotGravenor::FindBalloonAt(float x, float y) const {
    for (int i = 0; i < BalloonCount; ++i) {
        const VarnixRect r = HitRect(balloonPlaces_[i]);
        if (IsPointInRect(x, y, r.x, r.y, r.width, r.height)) return i;
    }
    return -1;
}

// --- start ----------------------------------------------------------------------------------------------

void VideoSlotGravenor::StartBonusGame() {
    // Sets up a whole round: cursor, balloons, shuffle, labels, totals and music. The collect
    // signs are put into the first entries before the shuffle and the labels are written after it,
    // so each label shows the prize of the balloon that ended up in its place.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    if (MouseCursor* cursor = GetMouseCursor()) {
        cursor->SetTexture(bonusImages_[ImageDart]);
        cursor->SetHotspot(0.0f, 33.0f / 768.0f);
    }
    // One time stamp serves the lights and every balloon, so they all count from the same moment.
    const uint32_t now = timeGetTime();
    selectedBalloon_ = -1;
    lightsLit_ = 0;
    lightsToggleTime_ = now;
    revealing_ = 0;
    const int64_t totalBet = TotalBet();
    // Picks the row of BalloonPrizes: 1 for the Dream World, 0 for any other value of moneyWorld_.
    const int world = moneyWorld_ == DreamWorld ? 1 : 0;
    for (GravenorBalloon& b : balloons_) {
        b.sways = RandomUInt32() % 100 < 40 ? 1 : 0;
        b.swayDirection = static_cast<uint8_t>(RandomUInt32() & 1);
        // The amplitude draw n = (r & 3) + 2: offsets of n / 600 screen units kept as whole numbers.
        const int amplitude = b.sways ? static_cast<int>(RandomUInt32() & 3) + 2 : 0;
        b.swayFrom = static_cast<float>(static_cast<int>(static_cast<float>(amplitude) / 600.0f));
        b.swayTo = -b.swayFrom;
        b.swayOffset = b.swayFrom;
        b.swayStart = now;
        b.state = BalloonFloating;
        b.colour = static_cast<int32_t>(RandomUInt32() % BalloonColourCount);
        b.animationKind = static_cast<int32_t>(RandomUInt32() % 3);
        // The random starting frame keeps balloons of the same kind from running in step, as they
        // all share one frameTime. Drawing clamps the frame to the length of the loop in use.
        b.frame = static_cast<int32_t>(RandomUInt32() % 29);
        b.frameTime = now;
        b.collect = 0;
        // The table holds multiples of the total bet. In the Real World draw 6 gives 2, so a total
        // bet of 50 makes a prize of 100. The product is formed in 64 bits and clamped before it
        // is narrowed to the 32-bit prize.
        const int64_t prize = T::BalloonPrizes[world][RandomUInt32() % T::PrizeDraws] * totalBet;
        b.prize = static_cast<int32_t>(std::clamp<int64_t>(prize, 0, INT32_MAX));
    }
    // The first CollectBalloons entries become collect signs, and their drawn prize is replaced by
    // one total bet. FinishReveal pays that amount only if the total is still zero.
    for (int i = 0; i < CollectBalloons; ++i) {
        balloons_[i].collect = 1;
        balloons_[i].prize = static_cast<int32_t>(std::clamp<int64_t>(totalBet, 0, INT32_MAX));
    }
    // A hundred random swaps spread the collect signs over the grid. The mask 31 yields indexes 0
    // to 31, so it fits a count of exactly 32 balloons and has to change with BalloonCount.
    // Drawing the same index twice leaves the order as it is.
    for (int k = 0; k < 100; ++k) {
        const uint32_t a = RandomUInt32() & 31;
        const uint32_t b = RandomUInt32() & 31;
        std::swap(balloons_[a], balloons_[b]);
    }
    bonusState_ = BonusPicking;
    if (totalBox_) totalBox_->SetText(std::string());
    if (revealBox_) revealBox_->SetText(std::string());
    for (int i = 0; i < BalloonCount; ++i)
        if (balloonLabels_[i]) {
            balloonLabels_[i]->SetFont(numberFont_.get());
            balloonLabels_[i]->SetText(Number(balloons_[i].prize));
        }
    bonusGameTotal_ = 0;
    bonusOwed_ = 1;
    // Reopens the guard in RecordBonusRound, so that this round can be recorded once.
    roundRecorded_ = 0;
    if (bonusMusic_) bonusMusic_->PlayLooped(100);
    if (developerMode_) Platform::LogLine("Dev Mode: Gravenor balloon bonus opened");
    // Must stay last: PlayBonusAtOnce pops balloons, adds to the total and stops the music, and so
    // needs all of the setup above. Resetting the total after it would lose the win.
    if (InstaBonus()) PlayBonusAtOnce();
}

void VideoSlotGravenor::PlayBonusAtOnce() {
    // The developer's insta-spin: the balloons popped in place order by the same rules, each reveal
    // finished at once, until the collect sign; then the engine's pause and the spin's evaluation.
    // A balloon already popped is revealed first.
    if (bonusState_ == BonusRevealing) FinishReveal();
    // The loop ends when FinishReveal leaves BonusPicking, which happens at the first collect
    // sign. If the collect sign had already been found before the call, no further balloon is
    // popped and the total stays as it is.
    for (int i = 0; i < BalloonCount && bonusState_ == BonusPicking; ++i) {
        if (balloons_[i].state != BalloonFloating) continue;
        selectedBalloon_ = i;
        // Goes straight to the state and frame that UpdateBonusGameScreen reaches after the pop
        // frames. FinishReveal acts only in BonusRevealing with a valid selectedBalloon_, so both
        // are set before the call.
        balloons_[i].state = BalloonGone;
        balloons_[i].frame = 2;
        bonusState_ = BonusRevealing;
        FinishReveal();
    }
    bonusState_ = BonusIdle;
    revealing_ = 0;
    if (bonusMusic_) bonusMusic_->Stop();
    RecordBonusRound();
    if (MouseCursor* cursor = GetMouseCursor()) cursor->Reset();
    if (developerMode_) Platform::LogLine("Dev Mode: Gravenor balloon bonus paid " + Number(bonusGameTotal_));
    SetPhase(PhaseBonusGameEnded);
}

// --- input ----------------------------------------------------------------------------------------------

void VideoSlotGravenor::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotGravenor*>(context)->OnBonusInput(event);
}

// A pop takes a press and a release on the same balloon: the press remembers the balloon, and the
// release pops it only if the mouse is still inside its rectangle. Dragging away cancels the pop.
// Clicks during a reveal do nothing, because neither BonusRevealing nor BonusCollectFound has a
// branch here.
void VideoSlotGravenor::OnBonusInput(const GUIEvent& event) {
    if (phase_ != PhaseBonusGame) return;
    const VarnixPoint mouse = GetMousePosition();
    if (event.eventCode == GUIEventLeftPressed && bonusState_ == BonusPicking) {
        // A press beside the balloons stores -1, which makes the following release return early.
        selectedBalloon_ = FindBalloonAt(mouse.x, mouse.y);
    } else if (event.eventCode == GUIEventLeftReleased && bonusState_ == BonusPicking) {
        if (selectedBalloon_ < 0 || selectedBalloon_ >= BalloonCount) return;
        if (balloons_[selectedBalloon_].state != BalloonFloating) return;
        const VarnixRect r = HitRect(balloonPlaces_[selectedBalloon_]);
        if (!IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) return;
        PopBalloon(selectedBalloon_);
    } else if (event.eventCode == GUIEventLeftReleased && bonusState_ == BonusWaitingToCollect) {
        CollectBonus();
    }
}

// Starts the reveal but pays nothing yet. The balloon's pop frames and the reveal clock start at
// the same time; UpdateBonusGameScreen calls FinishReveal once RevealMs has passed, and the prize
// is added there.
void VideoSlotGravenor::PopBalloon(int index) {
    GravenorBalloon& b = balloons_[index];
    if (developerMode_) Platform::LogLine("Dev Mode: Gravenor balloon " + std::to_string(index + 1) + " popped");
    PlayOwn(popSound_.get(), 100);
    if (b.collect) {
        PlayOwn(collectSound_.get(), 100);
    } else {
        const int64_t t = TotalBet();
        const int64_t p = b.prize;
        // Chooses one of five sounds by the prize measured in total bets, with the upper bounds
        // included. With a total bet of 50, a prize of 100 plays sound 0, 150 plays sound 1 and
        // 500 plays sound 4.
        const int n = p <= 2 * t ? 0 : p <= 4 * t ? 1 : p <= 6 * t ? 2 : p <= 8 * t ? 3 : 4;
        PlayOwn(prizeSounds_[n].get(), 100);
    }
    if (balloonLabels_[index]) balloonLabels_[index]->SetFont(numberFont_.get());
    const uint32_t now = timeGetTime();
    revealing_ = 1;
    revealStart_ = now;
    b.state = BalloonPopping;
    b.frame = 0;
    b.frameTime = now;
    bonusState_ = BonusRevealing;
}

// Ends the reveal of the selected balloon. A prize is added to the total and picking goes on; a
// collect sign ends the picking. The state test at the top also keeps a second call from paying
// the same balloon twice.
void VideoSlotGravenor::FinishReveal() {
    if (bonusState_ != BonusRevealing || selectedBalloon_ < 0 || selectedBalloon_ >= BalloonCount) return;
    const GravenorBalloon& b = balloons_[selectedBalloon_];
    if (!b.collect) {
        bonusGameTotal_ += b.prize;
        bonusState_ = BonusPicking;
        // Cleared so that a release without a new press cannot refer to the balloon just paid.
        selectedBalloon_ = -1;
        revealing_ = 0;
    } else {
        // A collect sign pays its own value only when nothing was won before it.
        bonusState_ = BonusCollectFound;
        if (bonusGameTotal_ == 0) bonusGameTotal_ += b.prize;
        // Restarts the clock for a second wait of RevealMs, during which the contents of the
        // unpopped balloons fade in. Only after it does a click collect.
        revealStart_ = timeGetTime();
    }
    if (totalBox_) totalBox_->SetText(Number(bonusGameTotal_));
}

// Runs on the player's click, and leaves BonusIdle behind so that PlayOwedFeatureAtOnce no longer
// takes this bonus as one still to be played.
void VideoSlotGravenor::CollectBonus() {
    if (bonusMusic_) bonusMusic_->Stop();
    bonusState_ = BonusIdle;
    revealing_ = 0;
    RecordBonusRound();
    if (MouseCursor* cursor = GetMouseCursor()) cursor->Reset();
    if (developerMode_) Platform::LogLine("Dev Mode: Gravenor balloon bonus paid " + Number(bonusGameTotal_));
    // The spin's evaluation adds the "Bonus Paid:" record (EvaluateScatters).
    EndBonusScreen();
}

// Both ways out of the bonus, the click and the instant play, come through here. The flag makes
// repeated calls harmless until StartBonusGame clears it.
void VideoSlotGravenor::RecordBonusRound() {
    if (roundRecorded_) return;
    roundRecorded_ = 1;
    RecordBonusRoundAndShowStats();
}

// Finishes the balloon bonus here only while its screen is open and the round is unfinished; every
// other case goes to the base class.
bool VideoSlotGravenor::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && bonusState_ != BonusIdle) {
        PlayBonusAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

// --- the screen, frame by frame -------------------------------------------------------------------------

void VideoSlotGravenor::StepSway(GravenorBalloon& b, uint32_t now) {
    // The offsets are whole numbers: when the balloon has reached its target the ends and the
    // direction swap, otherwise it moves between them over 750 ms.
    if (static_cast<int>(b.swayOffset) == static_cast<int>(b.swayTo)) {
        std::swap(b.swayFrom, b.swayTo);
        b.swayDirection = b.swayDirection ? 0 : 1;
        b.swayStart = now;
        return;
    }
    const float f = std::min(1.0f, static_cast<float>(now - b.swayStart) / static_cast<float>(SwayMs));
    b.swayOffset = b.swayFrom + (b.swayTo - b.swayFrom) * f;
}

void VideoSlotGravenor::UpdateBonusGameScreen() {
    if (InstaBonus() && bonusState_ != BonusIdle) {
        // The insta-spin switched on in the middle of the bonus: the rest at once.
        PlayBonusAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    // The difference of two unsigned 32-bit times stays right when the millisecond clock wraps to
    // zero. The later time tests here rely on the same rule, so the operands should not be made
    // signed.
    if (now - lightsToggleTime_ > LightsMs) {
        lightsLit_ = lightsLit_ ? 0 : 1;
        lightsToggleTime_ = now;
    }
    for (GravenorBalloon& b : balloons_) {
        StepSway(b, now);
        if (b.state == BalloonFloating) {
            // Kind 0 shows the still image and has no frames to step; kinds 1 and 2 step through
            // their own loops.
            if (b.animationKind == 0 || now - b.frameTime <= FrameMs) continue;
            const int last = b.animationKind == 1 ? FirstLoopFrames - 1 : SecondLoopFrames - 1;
            // Using >= also brings a random starting frame beyond the end of the loop back to 0.
            b.frame = b.frame >= last ? 0 : b.frame + 1;
            b.frameTime = now;
        } else if (b.state == BalloonPopping && now - b.frameTime > FrameMs) {
            // Frames 0 and 1 are the pop images. The next step makes the balloon BalloonGone, with
            // frame 2 as its resting value, and from then on the label can be drawn in its place.
            ++b.frame;
            if (b.frame > 1) {
                b.state = BalloonGone;
                b.frame = 2;
            }
            b.frameTime = now;
        }
    }
    // The else matters: when FinishReveal finds a collect sign it restarts revealStart_, and the
    // new wait is first tested on a later update with a fresh time.
    if (bonusState_ == BonusRevealing && now - revealStart_ >= RevealMs) {
        FinishReveal();
    } else if (bonusState_ == BonusCollectFound && now - revealStart_ >= RevealMs) {
        bonusState_ = BonusWaitingToCollect;
        revealStart_ = now;
    }
}

// Draws from back to front: background, balloons and won prizes, the current reveal, the bulbs,
// and the total on top.
void VideoSlotGravenor::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    // Progress of the reveal from 0 to 1 over 1000 ms, used as scale for numbers and as alpha for
    // images; 500 ms gives 0.5. Entering BonusWaitingToCollect sets revealStart_ again, so t is
    // held at 1 there, or the fade would start over.
    const float t =
        bonusState_ == BonusWaitingToCollect ? 1.0f : std::min(1.0f, static_cast<float>(now - revealStart_) / 1000.0f);
    draw->DrawImageRectBlended(bonusImages_[ImageBackground], 0.0f, 0.0f, 1.0f, 1.0f);
    auto label = [this](int i, VarnixBitmapFont* font, float scale) {
        VarnixTextArea* text = balloonLabels_[i].get();
        if (!text) return;
        text->SetFont(font);
        Varnix2DDrawOptions options;
        options.scale = scale;
        text->Draw(&options);
    };
    for (int i = 0; i < BalloonCount; ++i) {
        const GravenorBalloon& b = balloons_[i];
        const VarnixPoint p{balloonPlaces_[i].x, balloonPlaces_[i].y + b.swayOffset};
        // Colour and frame are clamped before they index the image arrays, since the random
        // starting frame is drawn without regard to the loop's length.
        const int c = std::clamp<int32_t>(b.colour, 0, BalloonColourCount - 1);
        if (b.state == BalloonPopping) {
            draw->DrawImageRectBlended(popImages_[c][std::clamp<int32_t>(b.frame, 0, PopFrames - 1)], p.x, p.y,
                                       BalloonWidth, BalloonHeight);
        } else if (b.state == BalloonFloating) {
            const std::string& image =
                b.animationKind == 1   ? firstLoopImages_[c][std::clamp<int32_t>(b.frame, 0, FirstLoopFrames - 1)]
                : b.animationKind == 2 ? secondLoopImages_[c][std::clamp<int32_t>(b.frame, 0, SecondLoopFrames - 1)]
                                       : stillImages_[c];
            // Balloons already popped keep their prize on show at full size. The one being
            // revealed is left out of that branch, because it is drawn below at its growing scale.
            draw->DrawImageRectBlended(image, p.x, p.y, BalloonWidth, BalloonHeight);
        } else if (!b.collect && !(i == selectedBalloon_ && bonusState_ == BonusRevealing)) {
            label(i, numberFont_.get(), 1.0f);
        }
    }
    const int s = selectedBalloon_;
    const bool selected = s >= 0 && s < BalloonCount;
    if (bonusState_ == BonusRevealing && selected) {
        const VarnixPoint& p = balloonPlaces_[s];
        if (balloons_[s].collect) {
            Varnix2DDrawOptions options;
            options.alpha = t;
            draw->DrawImageRectBlended(bonusImages_[ImageCollect], p.x, p.y, BalloonWidth, BalloonHeight, &options);
        } else {
            label(s, numberFont_.get(), t);
        }
        // The reveal box shows what the balloon pays. A collect sign found after a win pays
        // nothing, so its value is not shown.
        if (revealing_ && !(balloons_[s].collect && bonusGameTotal_ > 0) && revealBox_) {
            revealBox_->SetText(Number(balloons_[s].prize));
            Varnix2DDrawOptions options;
            options.scale = t;
            revealBox_->Draw(&options);
        }
    } else if ((bonusState_ == BonusCollectFound || bonusState_ == BonusWaitingToCollect) && selected) {
        Varnix2DDrawOptions faded;
        faded.alpha = t;
        const VarnixPoint& p = balloonPlaces_[s];
        draw->DrawImageRectBlended(bonusImages_[ImageCollect], p.x, p.y, BalloonWidth, BalloonHeight, &faded);
        // Shows what the unpopped balloons held, fading in over them: grey collect signs and grey
        // prizes. Popped balloons are skipped, as their prizes are already drawn.
        for (int i = 0; i < BalloonCount; ++i) {
            const GravenorBalloon& b = balloons_[i];
            if (b.state == BalloonGone) continue;
            if (b.collect)
                draw->DrawImageRectBlended(bonusImages_[ImageCollectGray], balloonPlaces_[i].x, balloonPlaces_[i].y,
                                           BalloonWidth, BalloonHeight, &faded);
            else
                label(i, greyNumberFont_.get(), t);
        }
    }
    draw->DrawImageRectBlended(bonusImages_[lightsLit_ ? ImageBulbsLit : ImageBulbsDim], LightsRect.x, LightsRect.y,
                               LightsRect.width, LightsRect.height);
    if (totalBox_) {
        totalBox_->SetText(Number(bonusGameTotal_));
        totalBox_->Draw(nullptr);
    }
    // Registering at the end of the draw makes the controls match the balloons and state of the
    // frame just drawn.
    RegisterBonusControls();
}

// Registers what a click can do at present. Nothing is registered while the developer's insta-spin
// or auto-play is on, or outside the bonus phase. The conditions follow OnBonusInput, so a change
// to what can be clicked belongs in both.
void VideoSlotGravenor::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_)) || !bonusGameInput_ ||
        phase_ != PhaseBonusGame)
        return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    if (bonusState_ == BonusPicking) {
        // Each balloon still floating, popped by a click on it.
        for (int i = 0; i < BalloonCount; ++i) {
            const GravenorBalloon& b = balloons_[i];
            if (b.state != BalloonFloating) continue;
            const int c = std::clamp<int32_t>(b.colour, 0, BalloonColourCount - 1);
            const std::string& image =
                b.animationKind == 1   ? firstLoopImages_[c][std::clamp<int32_t>(b.frame, 0, FirstLoopFrames - 1)]
                : b.animationKind == 2 ? secondLoopImages_[c][std::clamp<int32_t>(b.frame, 0, SecondLoopFrames - 1)]
                                       : stillImages_[c];
            // The name counts from 1, as in the log line of PopBalloon, so place 0 is "Balloon 1".
            ControlRegistry::Register(owner, "Balloon " + std::to_string(i + 1), HitRect(balloonPlaces_[i]), image);
        }
    } else if (bonusState_ == BonusWaitingToCollect) {
        // The collect sign found: a click anywhere collects.
        ControlRegistry::Register(owner, "Collect", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, bonusImages_[ImageCollect]);
    }
}

// --- the bonus's assets ---------------------------------------------------------------------------------

void VideoSlotGravenor::LoadBonusStep() {
    // Does one loading stage per call, chosen by loadProgress_, and moves on by 5. Image names are
    // stored even without a draw manager; only the texture load is skipped then.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    auto firstLoop = [&](int colour) {
        for (int f = 0; f < FirstLoopFrames; ++f) {
            firstLoopImages_[colour][f] = Frame(FirstLoopPatterns[colour], f);
            load(firstLoopImages_[colour][f]);
        }
    };
    auto secondLoop = [&](int colour) {
        const std::string pattern = std::string(ColourNames[colour]) + "2_%02d.png";
        for (int f = 0; f < SecondLoopFrames; ++f) {
            secondLoopImages_[colour][f] = Frame(pattern.c_str(), f);
            load(secondLoopImages_[colour][f]);
        }
    };
    auto pops = [&](int colour) {
        const std::string pattern = std::string(ColourNames[colour]) + "Pop%02d.png";
        for (int f = 0; f < PopFrames; ++f) {
            popImages_[colour][f] = Frame(pattern.c_str(), f);
            load(popImages_[colour][f]);
        }
    };
    auto still = [&](int colour) {
        stillImages_[colour] = std::string(BalloonFolder) + ColourNames[colour] + ".png";
        load(stillImages_[colour]);
    };
    auto image = [&](int which, const char* file) {
        bonusImages_[which] = std::string(BonusFolder) + file;
        load(bonusImages_[which]);
    };
    // The box takes a plain pointer to numberFont_, so the font must be made first. Stage 50 does
    // so before it makes revealBox_, and stage 55 relies on it.
    auto box = [this](const VarnixRect& r) {
        auto text = std::make_unique<VarnixTextArea>();
        text->Create(r.x, r.y, r.width, r.height);
        text->SetFont(numberFont_.get());
        text->SetAlignment(TextAlignCentre | TextAlignMiddle);
        text->SetText(std::string());
        return text;
    };
    static const int GlyphWidths[10] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
    switch (loadProgress_) {
    case 50: {
        auto input = std::make_unique<VarnixUserInputHandler>();
        input->SetName("SecondScreenBonusInputHandler");
        input->SetCallback(this, BonusInputCallback);
        input->SetInputEnabled(false);
        // The plain pointer is taken before the move, while input still owns the handler. Any
        // earlier handler is dropped as a child before bonusGameInput_ is replaced and the new one
        // added.
        bonusInput_ = input.get();
        DropChild(bonusGameInput_);
        bonusGameInput_ = std::move(input);
        AddChild(bonusGameInput_.get());
        image(ImageBackground, "Background.jpg");
        secondLoop(BalloonRed);
        numberFont_ = std::make_unique<VarnixBitmapFont>();
        numberFont_->LoadFromImage(std::string(FontFolder) + "NumberFont.png", 10, 10, '0', GlyphWidths);
        revealBox_ = box(RevealBoxRect);
        break;
    }
    case 55:
        image(ImageBulbsLit, "BulbsLit.png");
        firstLoop(BalloonGreen);
        secondLoop(BalloonYellow);
        totalBox_ = box(TotalBoxRect);
        break;
    case 60:
        image(ImageBulbsDim, "BulbsDim.png");
        firstLoop(BalloonBlue);
        pops(BalloonBlue);
        break;
    case 65:
        image(ImageCollect, "Collect.png");
        still(BalloonBlue);
        firstLoop(BalloonPink);
        pops(BalloonGreen);
        break;
    case 70:
        image(ImageCollectGray, "CollectGray.png");
        still(BalloonGreen);
        firstLoop(BalloonPurple);
        pops(BalloonPink);
        break;
    case 75:
        image(ImageDart, "Dart.png");
        still(BalloonPink);
        firstLoop(BalloonRed);
        pops(BalloonPurple);
        break;
    case 80:
        still(BalloonPurple);
        firstLoop(BalloonYellow);
        pops(BalloonRed);
        break;
    case 85:
        still(BalloonRed);
        secondLoop(BalloonBlue);
        pops(BalloonYellow);
        break;
    case 90:
        still(BalloonYellow);
        secondLoop(BalloonGreen);
        greyNumberFont_ = std::make_unique<VarnixBitmapFont>();
        greyNumberFont_->LoadFromImage(std::string(FontFolder) + "NumberFontGray.png", 10, 10, '0', GlyphWidths);
        break;
    case 95:
        secondLoop(BalloonPink);
        secondLoop(BalloonPurple);
        // The labels need numberFont_ from stage 50 and the places from InitBalloonPositions,
        // which must have run by now. StartBonusGame fills in their texts.
        for (int i = 0; i < BalloonCount; ++i) {
            auto text = std::make_unique<VarnixTextArea>();
            text->Create(balloonPlaces_[i].x, balloonPlaces_[i].y, LabelWidth, LabelHeight);
            text->SetFont(numberFont_.get());
            text->SetAlignment(TextAlignCentre | TextAlignMiddle);
            text->SetText(std::string());
            balloonLabels_[i] = std::move(text);
        }
        break;
    default:
        return;
    }
    // Reached only by the stages handled above; any other value returns through the default branch
    // with the progress unchanged.
    loadProgress_ += 5;
}

void VideoSlotGravenor::DestroyControls() {
    // The engine drops its groups, the bonus input handler (its bonus-game group) among them.
    VideoSlotMachine::DestroyControls();
    // This is a plain pointer to the handler that bonusGameInput_ owned, so it is cleared once the
    // handler is gone.
    bonusInput_ = nullptr;
}

void VideoSlotGravenor::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

// Releases every texture whose name was filled in by a loading stage; empty names belong to stages
// not reached. Without a draw manager the textures are skipped, but the texts and fonts are still
// released.
void VideoSlotGravenor::UnloadBonusTextures() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        auto unload = [draw](std::string& name) {
            if (!name.empty()) draw->UnloadTexture(name);
        };
        for (std::string& name : bonusImages_)
            unload(name);
        for (int c = 0; c < BalloonColourCount; ++c) {
            unload(stillImages_[c]);
            for (std::string& name : firstLoopImages_[c])
                unload(name);
            for (std::string& name : secondLoopImages_[c])
                unload(name);
            for (std::string& name : popImages_[c])
                unload(name);
        }
    }
    // The texts go before the fonts, because they were given plain pointers to them.
    for (auto& label : balloonLabels_)
        label.reset();
    revealBox_.reset();
    totalBox_.reset();
    numberFont_.reset();
    greyNumberFont_.reset();
}
