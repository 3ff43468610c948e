// VideoSlotOmbrathe: the train bonus game, where three cars and an engine make the free spins.
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace T = VideoSlotOmbratheTables;

namespace {

VarnixPoint ScreenPoint(float x, float y) {
    return VarnixPoint{x / 1024.0f, y / 768.0f};
}

bool InPixelRect(float px, float py, float left, float top, float width, float height) {
    return IsPointInRect(px, py, left / 1024.0f, top / 768.0f, width / 1024.0f, height / 768.0f);
}

} // namespace

void VideoSlotOmbrathe::StartBonusGame() {
    bonusGameTotal_ = 0;
    featureState_ = FeaturePickCars;
    hoveredCar_ = -1;
    hoveredEngine_ = -1;
    carsPicked_ = 0;
    pickedEngine_ = -1;
    carPicked_.fill(0);
    pickedCars_.fill(-1);
    DealYard();
    stateTimer_ = timeGetTime();
    if (bonusMusic_) bonusMusic_->PlayLooped(100);
    if (developerMode_) Platform::LogLine("Dev Mode: Ombrathe train game opened");
}

int VideoSlotOmbrathe::CarAt(float x, float y) const {
    for (int car = 0; car < T::YardCars; ++car)
        if (!carPicked_[static_cast<size_t>(car)] &&
            InPixelRect(x, y, T::CarLefts[car % 6], T::CarTops[car / 6], T::CarWidth, T::CarHeight))
            return car;
    return -1;
}

int VideoSlotOmbrathe::EngineAt(float x, float y) const {
    for (int engine = 0; engine < T::YardEngines; ++engine)
        if (InPixelRect(x, y, T::EngineLefts[engine % 3], T::EngineTops[engine / 3], T::EngineWidth, T::EngineHeight))
            return engine;
    return -1;
}

void VideoSlotOmbrathe::TakeCar(int car) {
    if (featureState_ != FeaturePickCars || car < 0 || car >= T::YardCars || carPicked_[static_cast<size_t>(car)])
        return;
    carPicked_[static_cast<size_t>(car)] = 1;
    const uint32_t click = RandomUInt32() % 3u;
    if (wagonClicks_[click]) wagonClicks_[click]->Play(100);
    pickedCars_[static_cast<size_t>(carsPicked_)] = car;
    ++carsPicked_;
    hoveredCar_ = -1;
    if (carsPicked_ == T::CarsTaken) {
        featureState_ = FeatureCarsChosen;
        stateTimer_ = timeGetTime();
    }
}

void VideoSlotOmbrathe::TakeEngine(int engine) {
    if (featureState_ != FeaturePickEngine || engine < 0 || engine >= T::YardEngines) return;
    hoveredEngine_ = engine;
    pickedEngine_ = engine;
    featureState_ = FeatureEngineChosen;
    const uint32_t click = RandomUInt32() % 3u;
    if (wagonClicks_[click]) wagonClicks_[click]->Play(100);
    stateTimer_ = timeGetTime();
}

void VideoSlotOmbrathe::ContinueFromTrain() {
    if (featureState_ != FeatureClickToContinue || GetTimeInState() < T::ContinueFadeInMs) return;
    EndTrainGame();
}

void VideoSlotOmbrathe::EndTrainGame() {
    featureState_ = FeatureIdle;
    const int spins = AwardTrain(pickedCars_, pickedEngine_);
    if (bonusMusic_) bonusMusic_->FadeOut(1000, 100, FadeEndStop);
    ShowSessionStats();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ombrathe train game: " + std::to_string(spins) + " free spins, multiplier " +
                          std::to_string(freeSpinMultiplier_));
    StartFreeSpinsFromBonusGame();
}

void VideoSlotOmbrathe::PlayTrainGameAtOnce() {
    if (featureState_ < FeaturePickCars || featureState_ > FeatureClickToContinue) return;
    // Cars still to take are drawn among the ones left, the engine among the six.
    while (featureState_ == FeaturePickCars) {
        const uint32_t left = static_cast<uint32_t>(T::YardCars - carsPicked_);
        int k = static_cast<int>(RandomUInt32() % left);
        for (int car = 0; car < T::YardCars; ++car)
            if (!carPicked_[static_cast<size_t>(car)] && k-- == 0) {
                TakeCar(car);
                break;
            }
    }
    if (pickedEngine_ < 0) {
        featureState_ = FeaturePickEngine;
        TakeEngine(static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::YardEngines)));
    }
    EndTrainGame();
}

void VideoSlotOmbrathe::UpdateBonusGameScreen() {
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        PlayTrainGameAtOnce();
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    switch (featureState_) {
    case FeaturePickCars: {
        const int car = CarAt(mouse.x, mouse.y);
        if (car >= 0 && car != hoveredCar_ && mouseOverSound_) mouseOverSound_->Play(100);
        hoveredCar_ = car;
        break;
    }
    case FeatureCarsChosen:
        if (GetTimeInState() >= T::TrainFadeMs) {
            featureState_ = FeaturePickEngine;
            stateTimer_ = timeGetTime();
        }
        break;
    case FeaturePickEngine: {
        const int engine = EngineAt(mouse.x, mouse.y);
        if (engine >= 0 && engine != hoveredEngine_ && mouseOverSound_) mouseOverSound_->Play(100);
        hoveredEngine_ = engine;
        break;
    }
    case FeatureEngineChosen:
        if (GetTimeInState() >= T::TrainFadeMs) {
            featureState_ = FeatureClickToContinue;
            stateTimer_ = timeGetTime();
        }
        break;
    default:
        break;
    }
}

void VideoSlotOmbrathe::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImageAtPoint(BonusGfx("BonusBack.jpg"), ScreenPoint(512, 384));
    const bool carsShown = featureState_ == FeaturePickCars;
    for (int car = 0; car < T::YardCars; ++car) {
        const std::string colour = T::CarColourNames[carColours_[static_cast<size_t>(car)] & 3];
        if (carPicked_[static_cast<size_t>(car)]) continue;
        if (!carsShown) continue;
        const float x = T::CarLefts[car % 6] + T::CarWidth / 2, y = T::CarTops[car / 6] + T::CarHeight / 2;
        draw->DrawImageAtPoint(BonusGfx("CarSmall" + colour + (car == hoveredCar_ ? "MO.png" : ".png")),
                               ScreenPoint(x, y));
    }
    for (int slot = 0; slot < carsPicked_; ++slot) {
        const int car = pickedCars_[static_cast<size_t>(slot)];
        const std::string colour = T::CarColourNames[carColours_[static_cast<size_t>(car)] & 3];
        draw->DrawImageAtPoint(BonusGfx("CarBig" + colour + ".png"), ScreenPoint(T::TrainSlotX[slot], T::TrainSlotY));
    }
    if (featureState_ == FeaturePickEngine) {
        for (int engine = 0; engine < T::YardEngines; ++engine) {
            const std::string type = std::to_string(engineTypes_[static_cast<size_t>(engine)] % 3 + 1);
            const float x = T::EngineLefts[engine % 3] + T::EngineWidth / 2;
            const float y = T::EngineTops[engine / 3] + T::EngineHeight / 2;
            draw->DrawImageAtPoint(
                BonusGfx("BonusEngine" + type + (engine == hoveredEngine_ ? "SmallMO.png" : "Small.png")),
                ScreenPoint(x, y));
        }
    }
    if (pickedEngine_ >= 0) {
        const std::string type = std::to_string(engineTypes_[static_cast<size_t>(pickedEngine_)] % 3 + 1);
        draw->DrawImageAtPoint(BonusGfx("BonusEngine" + type + "Big.png"),
                               ScreenPoint(T::EnginePlaceX, T::EnginePlaceY));
    }
    if (featureState_ == FeaturePickCars) draw->DrawImageAtPoint(BonusGfx("SelectCars.jpg"), ScreenPoint(520, 490));
    if (featureState_ == FeaturePickEngine) draw->DrawImageAtPoint(BonusGfx("SelectEngine.jpg"), ScreenPoint(517, 490));
    if (featureState_ == FeatureClickToContinue)
        draw->DrawImageAtPoint(BonusGfx("ClickToContinue.jpg"), ScreenPoint(524, 555));
}
