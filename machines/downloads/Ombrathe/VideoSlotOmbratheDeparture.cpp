// VideoSlotOmbrathe: the train pulling away once it is complete, and the numbers it leaves behind: each
// car's free spins shows where the car stood and flies into the total line, the total shows when the
// three have landed, and the engine's multiplier follows with its X. No game value changes here.
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbratheDepartureLayout.h"

#include <algorithm>

namespace T = VideoSlotOmbratheTables;
namespace D = VideoSlotOmbratheDepartureLayout;

namespace {

// Images are placed in fractions of the 1024 x 768 screen, so the layout's pixels are converted
// here; 512, 384 becomes 0.5, 0.5.
VarnixPoint DeparturePoint(float x, float y) {
    return VarnixPoint{x / 1024.0f, y / 768.0f};
}

// A number's image, invisible until it fades in.
VarnixMovingTexture ValueImage(const std::string& texture, float x, float y) {
    VarnixMovingTexture image;
    image.SetTexture(texture);
    image.SetPositionToPoint(DeparturePoint(x, y));
    image.SetScale(1.0f);
    image.SetAlpha(0.0f);
    return image;
}

std::unique_ptr<VarnixBinkVideo> OpenValueMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(D::BonusFontMovieFolder) + file, texture, true);
    return movie;
}

// The size sound (0..4) of a value against the largest of its kind in the yard.
template <size_t N> int SizeSoundIndex(int32_t value, const std::array<int32_t, N>& yard) {
    const int32_t largest = *std::max_element(yard.begin(), yard.end());
    if (largest <= 0) return 0;
    // Integer division makes five steps: with a largest value of 8, a 5 gives 20 / 8 = 2 and the 8
    // itself gives 4. Only a value equal to the largest reaches 4, and the clamp holds a negative
    // value at 0.
    return std::clamp(4 * value / largest, 0, D::SizeSounds - 1);
}

} // namespace

// The glyphs are the ten digits and, at index 10, the X, each in two sizes. LoadBonusStep loads
// and UnloadTextures unloads by this one list, so a glyph added here is covered by both.
std::vector<std::string> VideoSlotOmbrathe::BonusFontImages() {
    std::vector<std::string> images;
    for (int i = 0; i <= 10; ++i) {
        const std::string glyph = i < 10 ? std::to_string(i) : std::string("X");
        images.push_back(std::string(D::BonusFontFolder) + "BonusFont" + glyph + "Big.png");
        images.push_back(std::string(D::BonusFontFolder) + "BonusFont" + glyph + "Small.png");
    }
    return images;
}

void VideoSlotOmbrathe::ClearValueDisplays() {
    valueDisplays_.clear();
}

// Fills the list in the order the departure relies on: the taken cars by slot, then their total,
// then the engine's multiplier. It appends without clearing, so the list has to be empty
// beforehand; leftover numbers still waiting would be found first by RevealNextValue and
// LaunchValue.
void VideoSlotOmbrathe::BuildValueDisplays() {
    const std::string font = BonusGfx("BonusFont/BonusFont");
    int32_t total = 0;
    for (int slot = 0; slot < T::CarsTaken; ++slot) {
        const int car = std::clamp(pickedCars_[static_cast<size_t>(slot)], 0, T::YardCars - 1);
        const int32_t value = carValues_[static_cast<size_t>(car)];
        total += value;
        BonusValueDisplay display;
        display.value = value;
        // The movie's texture is numbered by slot, not by value, so two cars that both give 5
        // spins keep separate textures.
        display.digitMovie =
            OpenValueMovie("BonusFont" + std::to_string(value) + ".bik", "BonusFontBink" + std::to_string(slot));
        // The whole value goes into one image name, so a car's value has to be a single digit, the
        // range BonusFontImages covers.
        display.textures.push_back(
            ValueImage(font + std::to_string(value) + "Big.png", D::CarValueX[slot], D::CarValueY));
        valueDisplays_.push_back(std::move(display));
    }
    BonusValueDisplay sum;
    sum.value = total;
    sum.isTotal = 1;
    // A total of 17 becomes the images 1 and 7, a total of 8 a single image between their places.
    // The split holds up to 99, since 100 would ask for a tens glyph of 10.
    if (total > 9) {
        sum.textures.push_back(
            ValueImage(font + std::to_string(total / 10) + "Small.png", D::TotalTensX, D::TotalLineY));
        sum.textures.push_back(
            ValueImage(font + std::to_string(total % 10) + "Small.png", D::TotalUnitsX, D::TotalLineY));
    } else {
        sum.textures.push_back(ValueImage(font + std::to_string(total) + "Small.png", D::TotalSingleX, D::TotalLineY));
    }
    valueDisplays_.push_back(std::move(sum));
    const int engine = std::clamp(pickedEngine_, 0, T::YardEngines - 1);
    const int32_t multiplier = engineValues_[static_cast<size_t>(engine)];
    BonusValueDisplay times;
    times.value = multiplier;
    times.isMultiplier = 1;
    times.digitMovie = OpenValueMovie("BonusFont" + std::to_string(multiplier) + ".bik", "BonusFontBink3");
    times.xMovie = OpenValueMovie("BonusFontX.bik", "MultiplierBonusFontXBink");
    // LaunchValue expects the digit first and the X second, pairing them by index with their
    // movies and landing places.
    times.textures.push_back(
        ValueImage(font + std::to_string(multiplier) + "Small.png", D::MultiplierDigitX, D::MultiplierY));
    times.textures.push_back(ValueImage(font + "XSmall.png", D::MultiplierXX, D::MultiplierY));
    valueDisplays_.push_back(std::move(times));
}

// Resets the two counters StepDeparture works through, then sends the taken cars and the engine
// the same distance in the same time, which keeps the train together. The sound is recorded even
// when there is no sample to play.
void VideoSlotOmbrathe::StartDeparture() {
    departureSoundsPlayed_.Record("Bonus/OmbratheTrainPullingAway.ogg");
    if (trainPullingAwaySound_) trainPullingAwaySound_->Play(100);
    valuesLaunched_ = 0;
    valuesRevealed_ = 0;
    const float run = D::TrainRunPx / 1024.0f;
    for (int car : pickedCars_)
        if (car >= 0) {
            VarnixMovingTexture& picture = bonusCars_[static_cast<size_t>(car)];
            picture.MoveTo(picture.x + run, picture.y, D::TrainRunMs);
        }
    // Without an engine StepDeparture has no position to measure by, so no number is revealed or
    // launched either.
    if (pickedEngine_ < 0) return;
    VarnixMovingTexture& engine = bonusEngines_[static_cast<size_t>(pickedEngine_)];
    engine.MoveTo(engine.x + run, engine.y, D::TrainRunMs);
    // The engine runs as its type's movie.
    if (VarnixBinkVideo* movie = engineMovies_[engineTypes_[static_cast<size_t>(pickedEngine_)] % 3].get()) {
        engine.SetBinkVideo(movie);
        movie->ShowFrame(0);
        movie->Play(true);
    }
}

// The engine's position is the clock here, not elapsed time. A call makes at most one reveal and
// one launch, so after a long frame the remaining numbers catch up one per call.
void VideoSlotOmbrathe::StepDeparture() {
    if (pickedEngine_ < 0) return;
    const float engineX = bonusEngines_[static_cast<size_t>(pickedEngine_)].x;
    // The first car's number stands at 176, so it shows once the engine reaches 176 + 690 = 866
    // px; the second needs 406 + 690 = 1096, already past the right edge.
    const float lead = engineX - D::RevealLeadPx / 1024.0f;
    if (valuesRevealed_ < T::CarsTaken) {
        if (lead >= D::CarValueX[valuesRevealed_] / 1024.0f) {
            RevealNextValue(valuesRevealed_);
            ++valuesRevealed_;
        }
    } else if (valuesRevealed_ == T::CarsTaken && lead >= T::EnginePlaceX / 1024.0f) {
        RevealNextValue(T::CarsTaken);
        valuesRevealed_ = D::DepartureSteps;
    }
    // Launch n, counted from 0, waits until the engine is (n + 1) * 227 px past its place: 227,
    // 454, 681 and 908, the last still within the 1024 px run.
    if (valuesLaunched_ < D::DepartureSteps &&
        engineX >= (T::EnginePlaceX + static_cast<float>(valuesLaunched_ + 1) * D::LaunchStridePx) / 1024.0f) {
        LaunchValue(valuesLaunched_);
        ++valuesLaunched_;
    }
}

// The step only tells cars from multiplier; the car itself is found as the first waiting number
// that is still invisible and not fading. The total is passed over, since UpdateValueDisplays
// fades it in.
void VideoSlotOmbrathe::RevealNextValue(int32_t step) {
    for (BonusValueDisplay& display : valueDisplays_) {
        if (display.state != ValueWaiting || display.isTotal) continue;
        if (step < T::CarsTaken) {
            if (display.isMultiplier || display.textures.empty()) continue;
            VarnixMovingTexture& digit = display.textures.front();
            if (digit.IsAnimating() || digit.GetAlpha() != 0.0f) continue;
            digit.FadeFromTo(0.0f, 1.0f, D::ValueFadeInMs);
            return;
        }
        if (!display.isMultiplier) continue;
        for (VarnixMovingTexture& image : display.textures)
            if (!image.IsAnimating() && image.GetAlpha() == 0.0f) image.FadeFromTo(0.0f, 1.0f, D::ValueFadeInMs);
    }
}

// Takes the first number still waiting and marks it flying, so the next call finds the one after
// it. Launches follow the list order, so step 1 finds the second car and also picks that car's
// landing place.
void VideoSlotOmbrathe::LaunchValue(int32_t step) {
    for (BonusValueDisplay& display : valueDisplays_) {
        if (display.state != ValueWaiting || display.isTotal) continue;
        if (step < T::CarsTaken) {
            if (display.isMultiplier || display.textures.empty()) continue;
            display.state = ValueFlying;
            VarnixMovingTexture& digit = display.textures.front();
            if (display.digitMovie) {
                display.digitMovie->ShowFrame(0);
                display.digitMovie->Play(false);
                digit.SetBinkVideo(display.digitMovie.get());
            }
            digit.MoveToPoint(DeparturePoint(D::CarValueTargetX[step], D::TotalLineY), D::ValueFlightMs);
            // The fade starts from 0 again, so a number launched before its reveal still becomes
            // visible.
            digit.FadeFromTo(0.0f, 1.0f, D::ValueFadeInMs);
            PlayCarValueSound(display.value);
            return;
        }
        if (!display.isMultiplier || display.textures.size() < 2) continue;
        display.state = ValueFlying;
        PlayMultiplierSound(display.value);
        VarnixBinkVideo* movies[2] = {display.digitMovie.get(), display.xMovie.get()};
        const float targets[2] = {D::MultiplierDigitTargetX, D::MultiplierXTargetX};
        for (size_t i = 0; i < 2; ++i) {
            VarnixMovingTexture& image = display.textures[i];
            if (movies[i]) {
                movies[i]->ShowFrame(0);
                movies[i]->Play(false);
                image.SetBinkVideo(movies[i]);
            }
            image.MoveToPoint(DeparturePoint(targets[i], D::MultiplierTargetY), D::ValueFlightMs);
            image.FadeFromTo(0.0f, 1.0f, D::ValueFadeInMs);
        }
    }
}

// Advances movies and images and returns how much is still going on. Zero alone does not mean the
// departure is over: a waiting number whose fade has finished adds nothing, so valuesLaunched_ has
// to be considered too.
int32_t VideoSlotOmbrathe::UpdateValueDisplays() {
    int32_t busy = 0;
    int settledCars = 0;
    for (BonusValueDisplay& display : valueDisplays_) {
        for (VarnixBinkVideo* movie : {display.digitMovie.get(), display.xMovie.get()})
            if (movie) {
                if (movie->IsPlaying()) ++busy;
                movie->Update();
            }
        bool animating = false;
        for (VarnixMovingTexture& image : display.textures) {
            if (image.IsAnimating()) {
                ++busy;
                animating = true;
            }
            image.Update();
        }
        if (display.state == ValueFlying || display.state == ValueTotalFadingIn) {
            // Counted before the state changes, so the call in which the last car settles and the
            // total's fade begins still returns at least 1. A caller waiting for zero sees no gap
            // between the two.
            ++busy;
            if (!animating) display.state = ValueSettled;
        }
        if (display.state == ValueSettled && !display.isMultiplier && !display.isTotal) ++settledCars;
    }
    // A car counts as landed once its images have stopped, even if its movie plays on. The total
    // leaves ValueWaiting here, so its fade starts only once.
    if (settledCars == T::CarsTaken)
        for (BonusValueDisplay& display : valueDisplays_)
            if (display.isTotal && display.state == ValueWaiting) {
                display.state = ValueTotalFadingIn;
                for (VarnixMovingTexture& image : display.textures)
                    image.FadeFromTo(0.0f, 1.0f, D::TotalFadeInMs);
            }
    return busy;
}

// The value is measured against all cars of the yard, taken or not. File names count from 1 and
// the samples from 0, hence the + 1 in the name alone.
void VideoSlotOmbrathe::PlayCarValueSound(int32_t value) {
    const std::string file = "Bonus/OmbratheSpins" + std::to_string(SizeSoundIndex(value, carValues_) + 1) + ".ogg";
    departureSoundsPlayed_.Record(file);
    if (auto& sample = spinsSounds_[SizeSoundIndex(value, carValues_)]) sample->Play(100);
}

void VideoSlotOmbrathe::PlayMultiplierSound(int32_t value) {
    // A multiplier of 3 against a largest of 5 gives 12 / 5 = 2, so OmbratheMult3.ogg is played.
    const int index = SizeSoundIndex(value, engineValues_);
    // The streams are opened anew for every multiplier.
    for (int n = 0; n < D::SizeSounds; ++n) {
        multiplierSounds_[n] = std::make_unique<VarnixSample>();
        multiplierSounds_[n]->OpenStreamString(Sound("Bonus/OmbratheMult" + std::to_string(n + 1) + ".ogg"),
                                               SoundGroupEffects);
    }
    const std::string file = "Bonus/OmbratheMult" + std::to_string(index + 1) + ".ogg";
    departureSoundsPlayed_.Record(file);
    multiplierSounds_[index]->Play(100);
}

void VideoSlotOmbrathe::DrawValueDisplays() {
    for (BonusValueDisplay& display : valueDisplays_)
        for (VarnixMovingTexture& image : display.textures)
            image.Draw();
}

// Leaves the same empty list as ClearValueDisplays, but the movies of all displays go before the
// first image does.
void VideoSlotOmbrathe::ReleaseValueDisplays() {
    for (BonusValueDisplay& display : valueDisplays_) {
        display.digitMovie.reset();
        display.xMovie.reset();
    }
    valueDisplays_.clear();
}

// The train game's loading stages: the free-spin plate and the yard, the engines' movies, the engine
// and car pictures, the four prompts and frames, and the numbers' digits.
void VideoSlotOmbrathe::LoadBonusStep() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [this, draw](const std::string& name) {
        if (draw) draw->LoadTexture(BonusGfx(name), "General");
    };
    // LoadStep calls this for progress 60 to 85 and adds 5 after each call, so the cases are
    // successive stages; any other value loads nothing.
    switch (loadProgress_) {
    case 60:
        if (draw) draw->LoadTexture(GetFreeSpinReelPlateName(), "General");
        load("BonusBack.jpg");
        break;
    case 65:
        for (int type = 0; type < 3; ++type) {
            const std::string n = std::to_string(type + 1);
            engineMovies_[type] = std::make_unique<VarnixBinkVideo>();
            engineMovies_[type]->Open(std::string(D::EngineMovieFolder) + "BonusEngine" + n + ".bik",
                                      "Engine" + n + "Bink", true);
        }
        break;
    case 70:
        for (int type = 1; type <= 3; ++type)
            for (const char* size : {"Big.png", "Small.png", "SmallMO.png"})
                load("BonusEngine" + std::to_string(type) + size);
        break;
    case 75:
        for (const char* colour : T::CarColourNames) {
            load(std::string("CarBig") + colour + ".png");
            load(std::string("CarSmall") + colour + ".png");
            load(std::string("CarSmall") + colour + "MO.png");
        }
        break;
    case 80:
        for (const char* screen : {"ClickToContinue.jpg", "SelectCars.jpg", "SelectEngine.jpg", "TotalFrame.jpg"})
            load(screen);
        break;
    case 85:
        // These names already begin with the bonus folder, so they go through Gfx and not through
        // the load helper, which applies BonusGfx.
        for (const std::string& digit : BonusFontImages())
            if (draw) draw->LoadTexture(Gfx(digit), "General");
        break;
    default:
        break;
    }
}
