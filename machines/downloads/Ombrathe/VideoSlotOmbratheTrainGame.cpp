// VideoSlotOmbrathe: the train bonus game, where three cars and an engine make the free spins.
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbratheDepartureLayout.h"
#include "progress/StatsManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace T = VideoSlotOmbratheTables;
namespace D = VideoSlotOmbratheDepartureLayout;

namespace {

// Turns pixels of the 1024 x 768 layout into fractions of the screen, so (512, 384) becomes (0.5,
// 0.5).
VarnixPoint ScreenPoint(float x, float y) {
    return VarnixPoint{x / 1024.0f, y / 768.0f};
}

// Takes a pixel rectangle as the tables give it and returns its centre in screen fractions: a car
// at left 61 with width 122 has its centre at 122 / 1024 across.
VarnixPoint ScreenCentre(float left, float top, float width, float height) {
    return GetRectCentre(left / 1024.0f, top / 768.0f, width / 1024.0f, height / 768.0f);
}

// The point is already in screen fractions, as the mouse position is; only the rectangle is in
// pixels and gets scaled here.
bool InPixelRect(float px, float py, float left, float top, float width, float height) {
    return IsPointInRect(px, py, left / 1024.0f, top / 768.0f, width / 1024.0f, height / 768.0f);
}

} // namespace

// Puts every picture, index and pick back to its opening state, because the same members serve
// each train game. Effects are stopped before positions and alphas are set, so that a fade left
// running from an earlier game can't go on over the new values.
void VideoSlotOmbrathe::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    featureState_ = FeaturePickCars;
    totalFrameImage_.StopEffects();
    totalFrameImage_.SetTexture(BonusGfx("TotalFrame.jpg"));
    totalFrameImage_.SetPositionToPoint(ScreenPoint(522, 383));
    totalFrameImage_.SetScale(1.0f);
    totalFrameImage_.SetAlpha(0.0f);
    bonusPrompt_.StopEffects();
    bonusPrompt_.SetTexture(BonusGfx("SelectCars.jpg"));
    bonusPrompt_.SetPositionToPoint(ScreenPoint(520, 490));
    bonusPrompt_.SetScale(1.0f);
    PulsePrompt();
    hoveredCar_ = -1;
    hoveredEngine_ = -1;
    // Both a count and the index of the next free train slot; TakeCar relies on it starting at 0.
    carsPicked_ = 0;
    // -1 means no engine yet, which PlayTrainGameAtOnce tests to know whether it still has to draw
    // one.
    pickedEngine_ = -1;
    carPicked_.fill(0);
    // Comes before the two loops, whose pictures are named from carColours_ and engineTypes_.
    DealYard();
    for (int car = 0; car < T::YardCars; ++car) {
        VarnixMovingTexture& picture = bonusCars_[static_cast<size_t>(car)];
        picture.StopEffects();
        // The remainder gives the column and the quotient the row: car 7 is column 1, row 1, so
        // left 217 and top 324.
        picture.SetPositionToPoint(ScreenCentre(T::CarLefts[car % 6], T::CarTops[car / 6], T::CarWidth, T::CarHeight));
        picture.SetTexture(CarImage(car, "CarSmall", ".png"));
        picture.SetAlpha(1.0f);
        picture.SetScale(1.0f);
    }
    for (int engine = 0; engine < T::YardEngines; ++engine) {
        VarnixMovingTexture& picture = bonusEngines_[static_cast<size_t>(engine)];
        picture.StopEffects();
        picture.SetPositionToPoint(
            ScreenCentre(T::EngineLefts[engine % 3], T::EngineTops[engine / 3], T::EngineWidth, T::EngineHeight));
        picture.SetTexture(EngineImage(engine, "Small.png"));
        // The engines are in place from the start but transparent; TakeCar fades them in with the
        // third car.
        picture.SetAlpha(0.0f);
        picture.SetScale(1.0f);
    }
    pickedCars_.fill(-1);
    ClearValueDisplays();
    if (bonusMusic_) bonusMusic_->FadeIn(static_cast<int>(D::BonusMusicFadeMs), 100, FadeInPlayLooped);
    if (developerMode_) Platform::LogLine("Dev Mode: Ombrathe train game opened");
}

void VideoSlotOmbrathe::PulsePrompt() {
    bonusPrompt_.SetAlpha(0.0f);
    bonusPrompt_.PulseAlpha(0.0f, 1.0f, D::PromptPulseLegMs, D::PromptPulseHoldMs, D::PromptPulseLegMs, true, 0);
}

// The pulse may be anywhere between 0 and 1 when the pick is made, so the fade starts from the
// current alpha and the prompt doesn't jump.
void VideoSlotOmbrathe::FadePromptOut() {
    bonusPrompt_.StopAlphaPulse();
    bonusPrompt_.FadeFromTo(bonusPrompt_.GetAlpha(), 0.0f, D::PromptFadeOutMs);
}

// The mask keeps the colour within the four names of the table.
std::string VideoSlotOmbrathe::CarImage(int car, const std::string& size, const std::string& ending) const {
    return BonusGfx(size + T::CarColourNames[carColours_[static_cast<size_t>(car)] & 3] + ending);
}

// Types count from 0 and the image names from 1: type 2 with "Big.png" gives
// "BonusEngine3Big.png".
std::string VideoSlotOmbrathe::EngineImage(int engine, const std::string& ending) const {
    return BonusGfx("BonusEngine" + std::to_string(engineTypes_[static_cast<size_t>(engine)] % 3 + 1) + ending);
}

// Tests the yard's fixed rectangles, not where the pictures are now. A taken car is passed over,
// so its empty place gives -1.
int VideoSlotOmbrathe::CarAt(float x, float y) const {
    for (int car = 0; car < T::YardCars; ++car)
        if (!carPicked_[static_cast<size_t>(car)] &&
            InPixelRect(x, y, T::CarLefts[car % 6], T::CarTops[car / 6], T::CarWidth, T::CarHeight))
            return car;
    return -1;
}

// No check for a taken engine is needed: the first one taken ends FeaturePickEngine, the state in
// which this is asked.
int VideoSlotOmbrathe::EngineAt(float x, float y) const {
    for (int engine = 0; engine < T::YardEngines; ++engine)
        if (InPixelRect(x, y, T::EngineLefts[engine % 3], T::EngineTops[engine / 3], T::EngineWidth, T::EngineHeight))
            return engine;
    return -1;
}

// Clicks and the game played at once both come through here. The -1 that CarAt returns for a click
// beside the cars is turned away by the guard, as is a car already taken.
void VideoSlotOmbrathe::TakeCar(int car) {
    if (featureState_ != FeaturePickCars || car < 0 || car >= T::YardCars || carPicked_[static_cast<size_t>(car)])
        return;
    carPicked_[static_cast<size_t>(car)] = 1;
    const uint32_t click = RandomUInt32() % 3u;
    if (wagonClicks_[click]) wagonClicks_[click]->Play(100);
    VarnixMovingTexture& picture = bonusCars_[static_cast<size_t>(car)];
    // Uses the count before it is raised, so the cars fill slots 0, 1 and 2 in the order they are
    // picked.
    picture.SetPositionToPoint(ScreenPoint(T::TrainSlotX[carsPicked_], T::TrainSlotY));
    picture.SetTexture(CarImage(car, "CarBig", ".png"));
    pickedCars_[static_cast<size_t>(carsPicked_)] = car;
    ++carsPicked_;
    if (developerMode_) Platform::LogLine("Dev Mode: Ombrathe cars taken: " + std::to_string(carsPicked_));
    if (carsPicked_ == T::CarsTaken) {
        // Leaving FeaturePickCars at the third car stops a fourth from being taken, which would
        // index past the three slots.
        featureState_ = FeatureCarsChosen;
        FadePromptOut();
        for (int other = 0; other < T::YardCars; ++other)
            if (!carPicked_[static_cast<size_t>(other)])
                bonusCars_[static_cast<size_t>(other)].FadeFromTo(1.0f, 0.0f, T::TrainFadeMs);
        // Runs as long as the fade of the nine cars left behind; UpdateBonusGameScreen waits for
        // both before it asks for an engine.
        for (VarnixMovingTexture& engine : bonusEngines_)
            engine.FadeFromTo(0.0f, 1.0f, T::TrainFadeMs);
    }
    // Forgets the pointer's car, or HoverYard would put the small yard picture back on a car that
    // now stands in the train.
    hoveredCar_ = -1;
}

void VideoSlotOmbrathe::TakeEngine(int engine) {
    if (featureState_ != FeaturePickEngine || engine < 0 || engine >= T::YardEngines) return;
    hoveredEngine_ = engine;
    pickedEngine_ = engine;
    featureState_ = FeatureEngineChosen;
    const uint32_t click = RandomUInt32() % 3u;
    if (wagonClicks_[click]) wagonClicks_[click]->Play(100);
    FadePromptOut();
    if (developerMode_) Platform::LogLine("Dev Mode: Ombrathe engine taken");
    VarnixMovingTexture& picture = bonusEngines_[static_cast<size_t>(engine)];
    picture.SetPositionToPoint(ScreenPoint(T::EnginePlaceX, T::EnginePlaceY));
    picture.SetTexture(EngineImage(engine, "Big.png"));
    for (int other = 0; other < T::YardEngines; ++other)
        if (other != engine) bonusEngines_[static_cast<size_t>(other)].FadeFromTo(1.0f, 0.0f, T::TrainFadeMs);
}

void VideoSlotOmbrathe::ContinueFromTrain() {
    // The prompt takes the click once it has faded in.
    if (featureState_ != FeatureClickToContinue || bonusPrompt_.IsAnimating()) return;
    EndTrainGame();
}

// The common end of a game clicked through and one played at once. The state goes idle first, so a
// further click finds no train to continue from, and the free spins start last, after the award is
// made.
void VideoSlotOmbrathe::EndTrainGame() {
    featureState_ = FeatureIdle;
    const int spins = AwardTrain(pickedCars_, pickedEngine_);
    if (bonusMusic_) bonusMusic_->FadeOut(static_cast<int>(D::BonusMusicFadeMs), 100, FadeEndStop);
    ReleaseValueDisplays();
    for (auto& movie : engineMovies_)
        if (movie) movie->Stop();
    ShowSessionStats();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ombrathe train game: " + std::to_string(spins) + " free spins, multiplier " +
                          std::to_string(freeSpinMultiplier_));
    StartFreeSpinsFromBonusGame();
}

// Can step in at any stage of the game: cars and an engine already taken are kept, and only the
// missing picks are drawn.
void VideoSlotOmbrathe::PlayTrainGameAtOnce() {
    if (featureState_ < FeaturePickCars || featureState_ > FeatureClickToContinue) return;
    // Cars still to take are drawn among the ones left, the engine among the six.
    while (featureState_ == FeaturePickCars) {
        // The loop ends at three cars taken, so this is 12, 11 or 10 and the remainder below never
        // divides by zero.
        const uint32_t left = static_cast<uint32_t>(T::YardCars - carsPicked_);
        int k = static_cast<int>(RandomUInt32() % left);
        // k counts down only on cars still in the yard. With car 0 taken and k = 2, cars 1 and 2
        // are passed and car 3 is taken.
        for (int car = 0; car < T::YardCars; ++car)
            if (!carPicked_[static_cast<size_t>(car)] && k-- == 0) {
                TakeCar(car);
                break;
            }
    }
    if (pickedEngine_ < 0) {
        // Skips the wait for the fades, since TakeEngine refuses a pick in any other state.
        featureState_ = FeaturePickEngine;
        TakeEngine(static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::YardEngines)));
    }
    EndTrainGame();
}

// Each picture is counted before it is updated, so a fade that ends in this update still counts as
// running, and the state waiting on it moves on a frame later.
void VideoSlotOmbrathe::UpdateTrainPictures(int& carsAnimating, int& enginesAnimating) {
    carsAnimating = 0;
    enginesAnimating = 0;
    bonusPrompt_.Update();
    totalFrameImage_.Update();
    for (VarnixMovingTexture& car : bonusCars_) {
        if (car.IsAnimating()) ++carsAnimating;
        car.Update();
    }
    for (VarnixMovingTexture& engine : bonusEngines_) {
        if (engine.IsAnimating()) ++enginesAnimating;
        engine.Update();
    }
    for (auto& movie : engineMovies_)
        if (movie) movie->Update();
}

// The pointer over a car (or engine) of the yard: it shows its pointer-over picture, with a sound, and
// the one it left returns to its own; -1 when the pointer is over none.
void VideoSlotOmbrathe::HoverYard(int car, int engine) {
    if (featureState_ == FeaturePickCars) {
        // Nothing happens while the pointer stays on the same car, so the sound plays once on
        // entering and not on every frame.
        if (car == hoveredCar_) return;
        if (hoveredCar_ >= 0)
            bonusCars_[static_cast<size_t>(hoveredCar_)].SetTexture(CarImage(hoveredCar_, "CarSmall", ".png"));
        // Stored even when it is -1, so that coming back to the same car counts as entering it
        // again.
        hoveredCar_ = car;
        if (car < 0) return;
        bonusCars_[static_cast<size_t>(car)].SetTexture(CarImage(car, "CarSmall", "MO.png"));
    } else {
        if (engine == hoveredEngine_) return;
        if (hoveredEngine_ >= 0)
            bonusEngines_[static_cast<size_t>(hoveredEngine_)].SetTexture(EngineImage(hoveredEngine_, "Small.png"));
        hoveredEngine_ = engine;
        if (engine < 0) return;
        bonusEngines_[static_cast<size_t>(engine)].SetTexture(EngineImage(engine, "SmallMO.png"));
    }
    ++yardHoverSounds_;
    if (mouseOverSound_) mouseOverSound_->Play(100);
}

// Moves the game through the states that wait for pictures; the clicks in TakeCar, TakeEngine and
// ContinueFromTrain move it through the others.
void VideoSlotOmbrathe::UpdateBonusGameScreen() {
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        PlayOwedFeatureAtOnce();
        return;
    }
    const int32_t busy = UpdateValueDisplays();
    int carsAnimating = 0, enginesAnimating = 0;
    UpdateTrainPictures(carsAnimating, enginesAnimating);
    const VarnixPoint mouse = GetMousePosition();
    switch (featureState_) {
    case FeaturePickCars:
        HoverYard(CarAt(mouse.x, mouse.y), -1);
        break;
    case FeatureCarsChosen:
        if (carsAnimating == 0 && enginesAnimating == 0) {
            featureState_ = FeaturePickEngine;
            bonusPrompt_.StopEffects();
            bonusPrompt_.SetTexture(BonusGfx("SelectEngine.jpg"));
            bonusPrompt_.SetPositionToPoint(ScreenPoint(517, 490));
            PulsePrompt();
        }
        break;
    case FeaturePickEngine:
        HoverYard(-1, EngineAt(mouse.x, mouse.y));
        break;
    case FeatureEngineChosen:
        // The five engines not chosen have to fade out before the numbers are built and their
        // frame fades in.
        if (enginesAnimating == 0) {
            featureState_ = FeatureShowTotal;
            BuildValueDisplays();
            totalFrameImage_.FadeFromTo(0.0f, 1.0f, D::TotalFrameFadeInMs);
        }
        break;
    case FeatureShowTotal:
        if (!totalFrameImage_.IsAnimating()) {
            featureState_ = FeatureTrainDeparting;
            StartDeparture();
            if (developerMode_) Platform::LogLine("Dev Mode: Ombrathe train departing");
        }
        break;
    case FeatureTrainDeparting:
        // The train is gone once no number, car or engine moves. This is first asked on the frame
        // after StartDeparture, so a departure that set nothing moving would end there.
        if (busy == 0 && carsAnimating == 0 && enginesAnimating == 0) {
            featureState_ = FeatureClickToContinue;
            bonusPrompt_.StopEffects();
            bonusPrompt_.SetTexture(BonusGfx("ClickToContinue.jpg"));
            bonusPrompt_.SetPositionToPoint(ScreenPoint(524, 555));
            // ContinueFromTrain ignores clicks while this fade runs.
            bonusPrompt_.FadeFromTo(0.0f, 1.0f, T::ContinueFadeInMs);
            if (developerMode_) Platform::LogLine("Dev Mode: Ombrathe train gone");
        } else {
            StepDeparture();
        }
        break;
    // FeatureClickToContinue lands here too: nothing is left to step, and the game waits for the
    // click.
    default:
        break;
    }
}

// Back to front: the yard, the total's frame, the numbers, the cars, the engines and the prompt.
void VideoSlotOmbrathe::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImageAtPoint(BonusGfx("BonusBack.jpg"), ScreenPoint(512, 384));
    totalFrameImage_.Draw();
    DrawValueDisplays();
    for (VarnixMovingTexture& car : bonusCars_)
        car.Draw();
    for (VarnixMovingTexture& engine : bonusEngines_)
        engine.Draw();
    bonusPrompt_.Draw();
    // Skipped along with the drawing when there is no draw manager, so controls are registered
    // only for a screen that was drawn.
    RegisterFeatureControls();
}
