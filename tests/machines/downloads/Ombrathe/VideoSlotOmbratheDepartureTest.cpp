// The Ombrathe train game after the train is complete, played through the engine: the train pulls
// away and its numbers show and fly at the engine's marks, the total fades in once the three cars'
// spins have landed, the sounds follow the numbers' sizes, the screen draws back to front; and the
// money around it: the letters with three scatters on one spin (the train, its free spins, then the
// pick with the free spins' record carried to its end), a pick inside live free spins, leaving
// during the departure.
//   Stops 0 0 23 7 3 (Real World) show the letters on reels 3..5 of row 1 and Coach x3 on line 19
//   (20 a credit). Free-spin stops 12 7 41 23 9 show FC Coal Coal Oil FC / Cows Pine Cows Milk Coach /
//   Pine Cows Engine Coach Engine: Cows x3 on line 9 (2, 3, 2, 1, 2) pays 15 a credit and nothing
//   else pays. Free-spin stops 54 7 38 16 27 show Sc Coal Sc Milk Oil / Milk Pine Pine Sc FC /
//   Cows Cows Coach Oil Coal: three scatters and no line pay.
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUtilities.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/QuadGeometry.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ombrathe/OmbratheProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace OmbratheDepartureTests {

using namespace OmbratheTesting;

const OmbratheProbe::Stops TrainStops = {0, 0, 23, 7, 3};
constexpr int64_t TrainSpinLines = 20 * 5;
const OmbratheProbe::Stops PayingFreeSpin = {12, 7, 41, 23, 9};
const Window PayingFreeSpinWindow = {
    {{FC, Coal, Coal, Oil, FC}, {Cows, Pine, Cows, Milk, Coach}, {Pine, Cows, Eng, Coach, Eng}}};
constexpr int64_t PayingFreeSpinLines = 15 * 5;
const OmbratheProbe::Stops ScatterFreeSpin = {54, 7, 38, 16, 27};
const Window ScatterFreeSpinWindow = {
    {{Sc, Coal, Sc, Milk, Oil}, {Milk, Pine, Pine, Sc, FC}, {Cows, Cows, Coach, Oil, Coal}}};
// The letters on reels 3..5 of row 1 and three scatters, nothing paying: no line starts on a
// paying symbol followed by its like far enough (Pine Pine Sc on line 17 pays nothing).
const Window LettersAndScattersWindow = {
    {{Sc, Pine, BO, NU, S}, {Coal, Sc, Oil, Cows, Milk}, {Pine, Coach, Sc, Coal, FC}}};
constexpr int64_t PickTotalBets[3] = {1, 10, 50};
const std::string BonusFolder = "Downloads/Downloads10/Ombrathe/Gfx/Bonus/";

// No main strip of either world shows the letters with three scatters (each reel holds its scatters
// far from its letters), so the window of such a spin is put on the reels as they stop.
class WindowOnStopProbe : public OmbratheProbe {
public:
    using OmbratheProbe::OmbratheProbe;
    void ShowOnNextStop(const Window& window) {
        window_ = window;
        armed_ = true;
    }
    void OnReelsStopped() override {
        if (armed_) SetWindow(window_);
        armed_ = false;
        OmbratheProbe::OnReelsStopped();
    }

private:
    Window window_{};
    bool armed_ = false;
};

std::vector<uint8_t> Record(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotOmbrathe::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotOmbrathe::GameId, driver.PlayerId(), record.data(),
                             VideoSlotOmbrathe::StatsRecordSize, false);
    return record;
}

void RunUntilState(HeadlessMachineDriver& driver, const VideoSlotOmbrathe& m, int state) {
    for (int i = 0; i < 20000 && m.GetFeatureState() != state; ++i)
        driver.Frame();
    ASSERT_EQ(m.GetFeatureState(), state);
}

// Loads the machine, inserts $20 and spins the letters at the maximum bet (after `more` queued
// spins' stops); returns once the yard is dealt.
template <class Probe>
Probe* SpinIntoYard(HeadlessMachineDriver& driver, int64_t& balance,
                    const std::vector<std::pair<OmbratheProbe::Stops, int>>& more = {},
                    const Window* windowOnStop = nullptr) {
    SetMousePosition(20.0f / 1024.0f, 740.0f / 768.0f);
    auto* m = driver.template Start<Probe>();
    EXPECT_TRUE(driver.Load());
    balance = driver.RealBalanceOnDisk();
    EXPECT_TRUE(driver.Insert("20"));
    m->QueueStops(TrainStops);
    for (const auto& [stops, spins] : more)
        m->QueueStops(stops, spins);
    if constexpr (std::is_same_v<Probe, WindowOnStopProbe>) {
        if (windowOnStop) m->ShowOnNextStop(*windowOnStop);
    }
    EXPECT_TRUE(driver.MaxBet());
    RunUntilState(driver, *m, VideoSlotOmbrathe::FeaturePickCars);
    return m;
}

// Cars 0, 1, 2 worth the given spins and engine `engine` worth `multiplier`; runs on to `state`.
void BuildTrain(HeadlessMachineDriver& driver, OmbratheProbe& m, const std::array<int32_t, 3>& spins, int engine,
                int32_t multiplier, int state) {
    for (int car = 0; car < 3; ++car)
        m.SetCarValue(car, spins[static_cast<size_t>(car)]);
    m.SetEngineValue(engine, multiplier);
    for (int car = 0; car < 3; ++car)
        m.TakeCar(car);
    RunUntilState(driver, m, VideoSlotOmbrathe::FeaturePickEngine);
    m.TakeEngine(engine);
    RunUntilState(driver, m, state);
}

void ClickToContinue(HeadlessMachineDriver& driver, OmbratheProbe& m) {
    for (int i = 0; i < 2000 && m.GetFeatureState() != VideoSlotOmbrathe::FeatureIdle; ++i) {
        m.ContinueFromTrain();
        if (m.GetFeatureState() != VideoSlotOmbrathe::FeatureIdle) driver.Frame();
    }
    ASSERT_EQ(m.GetFeatureState(), VideoSlotOmbrathe::FeatureIdle);
}

const WinRecord* FindWin(const OmbratheProbe& m, const std::string& textStart) {
    for (const WinRecord& win : m.GetWins())
        if (win.text.rfind(textStart, 0) == 0) return &win;
    return nullptr;
}

// The departure's timetable, ms after the train sets off: the engine (from x 875 at 128 px a second)
// shows a car's spins 690 px past it, the multiplier 690 px past the engine's place, and sends a
// number flying every 227 px.
TEST(VideoSlotOmbratheDepartureTest, TheNumbersShowAndFlyAsTheEnginePassesTheirMarks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t balance = 0;
    auto* m = SpinIntoYard<OmbratheProbe>(driver, balance);
    for (int car = 3; car < 12; ++car)
        m->SetCarValue(car, 2);
    m->SetEngineValue(0, 5);
    BuildTrain(driver, *m, {3, 8, 7}, 4, 3, VideoSlotOmbrathe::FeatureShowTotal);

    // Five numbers, all invisible: the cars' spins in train order, the total 18, the multiplier 3.
    const auto& displays = m->GetValueDisplays();
    ASSERT_EQ(displays.size(), 5u);
    const int32_t values[5] = {3, 8, 7, 18, 3};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(displays[i].value, values[i]);
        EXPECT_EQ(displays[i].state, VideoSlotOmbrathe::ValueWaiting);
        EXPECT_EQ(displays[i].isTotal, i == 3 ? 1 : 0);
        EXPECT_EQ(displays[i].isMultiplier, i == 4 ? 1 : 0);
        EXPECT_EQ(displays[i].textures.size(), i < 3 ? 1u : 2u);
        EXPECT_EQ(displays[i].digitMovie != nullptr, i != 3);
        EXPECT_EQ(displays[i].xMovie != nullptr, i == 4);
        for (const VarnixMovingTexture& image : displays[i].textures)
            EXPECT_EQ(image.GetAlpha(), 0.0f);
    }
    EXPECT_EQ(displays[0].textures[0].GetTextureName(), BonusFolder + "BonusFont/BonusFont3Big.png");
    EXPECT_EQ(displays[3].textures[0].GetTextureName(), BonusFolder + "BonusFont/BonusFont1Small.png");
    EXPECT_EQ(displays[3].textures[1].GetTextureName(), BonusFolder + "BonusFont/BonusFont8Small.png");
    EXPECT_EQ(displays[4].textures[1].GetTextureName(), BonusFolder + "BonusFont/BonusFontXSmall.png");
    EXPECT_NEAR(displays[4].textures[0].x * 1024.0f, 820.0f, 0.01f);
    EXPECT_NEAR(displays[4].textures[1].x * 1024.0f, 946.0f, 0.01f);

    // The total's frame fades in first (500 ms), then the train sets off.
    EXPECT_EQ(m->GetTotalFrameImage().GetTextureName(), BonusFolder + "TotalFrame.jpg");
    int frames = 0;
    while (m->GetFeatureState() == VideoSlotOmbrathe::FeatureShowTotal && frames < 1000) {
        driver.Frame();
        ++frames;
    }
    ASSERT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureTrainDeparting);
    EXPECT_NEAR(frames * 16, 500, 40);
    EXPECT_EQ(m->GetTotalFrameImage().GetAlpha(), 1.0f);

    // Frame by frame: when each number shows (revealed), flies (launched), the total fades in and the
    // prompt comes.
    std::vector<int> revealedAt, launchedAt;
    int totalAt = -1, promptAt = -1;
    for (int frame = 1; frame <= 700 && promptAt < 0; ++frame) {
        const int revealed = m->GetValuesRevealed(), launched = m->GetValuesLaunched();
        driver.Frame();
        const int ms = frame * 16;
        if (m->GetValuesRevealed() != revealed) revealedAt.push_back(ms);
        if (m->GetValuesLaunched() != launched) launchedAt.push_back(ms);
        if (totalAt < 0 && displays[3].state != VideoSlotOmbrathe::ValueWaiting) totalAt = ms;
        if (m->GetFeatureState() == VideoSlotOmbrathe::FeatureClickToContinue) promptAt = ms;
        if (frame == 40) {
            // The first car's spins shown where it stood, still: the others wait.
            EXPECT_EQ(displays[0].textures[0].GetAlpha(), 1.0f);
            EXPECT_EQ(displays[1].textures[0].GetAlpha(), 0.0f);
            EXPECT_NEAR(displays[0].textures[0].x * 1024.0f, 176.0f, 0.01f);
        }
    }
    const int revealTimes[4] = {0, 1727, 3531, 5391};
    const int launchTimes[4] = {1773, 3547, 5320, 7094};
    ASSERT_EQ(revealedAt.size(), 4u);
    ASSERT_EQ(launchedAt.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(revealedAt[i], revealTimes[i], 40) << "reveal " << i;
        EXPECT_NEAR(launchedAt[i], launchTimes[i], 40) << "launch " << i;
    }
    // The total once the third car's spins have landed (700 ms after it flew), before the multiplier
    // flies; the prompt once the train has left (8 s).
    EXPECT_NEAR(totalAt, 5320 + 700, 60);
    EXPECT_LT(totalAt, launchedAt[3]);
    EXPECT_GE(promptAt, 8000);
    EXPECT_LE(promptAt, 8000 + 64);
    for (const auto& display : displays)
        EXPECT_EQ(display.state, VideoSlotOmbrathe::ValueSettled);
    // Each number where it belongs: the cars' spins on the total line, the total's two digits, the
    // multiplier and its X in the middle; the taken cars and engine a screen width further right.
    const float carTargets[3] = {244, 406, 568};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(displays[i].textures[0].x * 1024.0f, carTargets[i], 0.01f);
        EXPECT_NEAR(displays[i].textures[0].y * 768.0f, 314.0f, 0.01f);
    }
    EXPECT_NEAR(displays[3].textures[0].x * 1024.0f, 728.0f, 0.01f);
    EXPECT_NEAR(displays[3].textures[1].x * 1024.0f, 800.0f, 0.01f);
    EXPECT_EQ(displays[3].textures[1].GetAlpha(), 1.0f);
    EXPECT_NEAR(displays[4].textures[0].x * 1024.0f, 475.0f, 0.01f);
    EXPECT_NEAR(displays[4].textures[1].x * 1024.0f, 573.0f, 0.01f);
    EXPECT_NEAR(displays[4].textures[1].y * 768.0f, 445.0f, 0.01f);
    EXPECT_NEAR(m->GetBonusCar(0).x * 1024.0f, 176.5f + 1024.0f, 0.05f);
    EXPECT_NEAR(m->GetBonusEngine(4).x * 1024.0f, 875.0f + 1024.0f, 0.05f);
    EXPECT_EQ(m->GetBonusEngine(4).GetBinkVideo(), m->GetEngineMovie(m->GetEngineTypes()[4]));
    // The sounds: the train, then each car's spins against the yard's largest (8): 3 -> 1, 8 -> 4,
    // 7 -> 3 (sounds 2, 5, 4), then the multiplier 3 against 5 -> 2 (sound 3).
    EXPECT_EQ(
        m->GetDepartureSoundsPlayed(),
        (std::vector<std::string>{"Bonus/OmbratheTrainPullingAway.ogg", "Bonus/OmbratheSpins2.ogg",
                                  "Bonus/OmbratheSpins5.ogg", "Bonus/OmbratheSpins4.ogg", "Bonus/OmbratheMult3.ogg"}));
    // The prompt fades in over 750 ms and takes no click before; then the click grants the train.
    m->ContinueFromTrain();
    EXPECT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureClickToContinue);
    EXPECT_EQ(m->GetBonusPrompt().GetTextureName(), BonusFolder + "ClickToContinue.jpg");
    ClickToContinue(driver, *m);
    EXPECT_EQ(m->FreeSpinsLeft(), 18);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 3);
    EXPECT_TRUE(m->GetValueDisplays().empty()) << "released";
    // Every file the departure opened (missing in the test's game root) is a stand-in of the manifest.
    const std::set<std::string> manifest = ManifestPaths("machines/downloads/Ombrathe/VideoSlotOmbrathe.assets");
    int departureFiles = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.find("Ombrathe/") == std::string::npos) continue;
        EXPECT_EQ(manifest.count(path), 1u) << path;
        if (path.find("BonusFont") != std::string::npos || path.find("BonusEngine") != std::string::npos ||
            path.find("Bonus/OmbratheSpins") != std::string::npos)
            ++departureFiles;
    }
    EXPECT_EQ(departureFiles, 5 + 3 + 5) << "the numbers' five movies, the engine movies and the spins sounds";
}

// The total of the three cars: one digit up to 9 (at 766), two from 10 (at 728 and 800).
TEST(VideoSlotOmbratheDepartureTest, TheTotalShowsOneDigitUpToNineAndTwoFromTen) {
    struct Case {
        std::array<int32_t, 3> cars;
        std::vector<std::string> digits;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {{1, 1, 1}, {"3"}, {766}},           {{3, 3, 3}, {"9"}, {766}},           {{2, 4, 4}, {"1", "0"}, {728, 800}},
        {{8, 8, 8}, {"2", "4"}, {728, 800}}, {{5, 6, 8}, {"1", "9"}, {728, 800}},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cars[0] + c.cars[1] + c.cars[2]);
        for (int car = 0; car < 3; ++car)
            m->SetCarValue(car + 5, c.cars[static_cast<size_t>(car)]);
        m->SetEngineValue(2, 4);
        m->SetPickedTrain({5, 6, 7}, 2);
        m->ClearValueDisplays();
        m->BuildValueDisplays();
        const auto& total = m->GetValueDisplays().at(3);
        ASSERT_EQ(total.textures.size(), c.digits.size());
        for (size_t i = 0; i < c.digits.size(); ++i) {
            EXPECT_EQ(total.textures[i].GetTextureName(),
                      BonusFolder + "BonusFont/BonusFont" + c.digits[i] + "Small.png");
            EXPECT_NEAR(total.textures[i].x * 1024.0f, c.xs[i], 0.01f);
            EXPECT_NEAR(total.textures[i].y * 768.0f, 314.0f, 0.01f);
        }
        EXPECT_EQ(m->GetValueDisplays().at(4).textures[0].GetTextureName(),
                  BonusFolder + "BonusFont/BonusFont4Small.png");
        m->ReleaseValueDisplays();
        EXPECT_TRUE(m->GetValueDisplays().empty());
    }
}

// The size sounds: (4 x value) / the yard's largest of its kind picks sound 1..5; the whole yard
// counts, not only the train.
TEST(VideoSlotOmbratheDepartureTest, TheSoundsFollowEachNumbersSizeInItsYard) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        int32_t largest, value, sound;
    };
    const Case cars[] = {{8, 8, 5}, {8, 1, 1}, {8, 6, 4}, {8, 3, 2}, {5, 5, 5}, {5, 2, 2}, {3, 2, 3}};
    for (const Case& c : cars) {
        SCOPED_TRACE(c.largest * 10 + c.value);
        for (int car = 0; car < 12; ++car)
            m->SetCarValue(car, 1);
        m->SetCarValue(11, c.largest);
        m->PlayCarValueSound(c.value);
        EXPECT_EQ(m->GetDepartureSoundsPlayed().back(), "Bonus/OmbratheSpins" + std::to_string(c.sound) + ".ogg");
    }
    const Case engines[] = {{5, 3, 3}, {5, 1, 1}, {5, 5, 5}, {2, 2, 5}, {2, 1, 3}, {4, 3, 4}};
    for (const Case& c : engines) {
        SCOPED_TRACE(c.largest * 10 + c.value);
        for (int engine = 0; engine < 6; ++engine)
            m->SetEngineValue(engine, 1);
        m->SetEngineValue(3, c.largest);
        m->PlayMultiplierSound(c.value);
        EXPECT_EQ(m->GetDepartureSoundsPlayed().back(), "Bonus/OmbratheMult" + std::to_string(c.sound) + ".ogg");
    }
}

// The yard drawn back to front, the pointer-over pictures, the fades between the steps and the
// numbers on screen during the departure.
TEST(VideoSlotOmbratheDepartureTest, TheYardAndTheDepartureAreDrawnBackToFront) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    for (const std::string& name : ManifestPaths("machines/downloads/Ombrathe/VideoSlotOmbrathe.assets"))
        if (name.rfind(BonusFolder, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    int64_t balance = 0;
    auto* m = SpinIntoYard<OmbratheProbe>(driver, balance);
    auto drawn = [&] {
        driver.Draw().BeginFrame();
        m->DrawBonusGameScreen();
        return driver.Draw().GetQuads();
    };
    auto centre = [](const Varnix2DQuad& quad, float x, float y) {
        const QuadScreenRect r = ScreenRectOf(quad);
        EXPECT_NEAR(r.CentreX() * 1024.0f, x, 1.0f);
        EXPECT_NEAR(r.CentreY() * 768.0f, y, 1.0f);
    };
    const std::string colour3 = std::array<std::string, 4>{"Blue", "Gold", "Green", "Red"}[m->GetCarColours()[3] & 3];
    const std::string car3 = BonusFolder + "CarSmall" + colour3 + ".png";
    const std::string car3Over = BonusFolder + "CarSmall" + colour3 + "MO.png";
    // The prompt pulses; the engines wait hidden; every car small at its rectangle's centre.
    EXPECT_TRUE(m->GetBonusPrompt().IsAlphaPulsing());
    driver.Frame(20);
    std::vector<Varnix2DQuad> quads = drawn();
    EXPECT_EQ(DrawOrderOfTexture(quads, BonusFolder + "BonusBack.jpg"), 0);
    // Cars of one colour share a picture: car 3's is the one of its colour after cars 0..2 of it.
    int sameColourBefore = 0;
    for (int car = 0; car < 3; ++car)
        if (m->GetCarColours()[static_cast<size_t>(car)] == m->GetCarColours()[3]) ++sameColourBefore;
    ASSERT_GT(QuadsOfTexture(quads, car3).size(), static_cast<size_t>(sameColourBefore));
    centre(QuadsOfTexture(quads, car3)[static_cast<size_t>(sameColourBefore)], 529 + 61, 163 + 53);
    EXPECT_GT(DrawOrderOfTexture(quads, BonusFolder + "SelectCars.jpg"), DrawOrderOfTexture(quads, car3));
    for (int engine = 0; engine < 6; ++engine)
        EXPECT_EQ(m->GetBonusEngine(engine).GetAlpha(), 0.0f);
    // The pointer over car 3: its pointer-over picture with one sound; away again: its own picture.
    const int sounds = m->GetYardHoverSounds();
    SetMousePosition((529.0f + 61.0f) / 1024.0f, (163.0f + 53.0f) / 768.0f);
    driver.Frame(3);
    EXPECT_EQ(m->GetBonusCar(3).GetTextureName(), car3Over);
    EXPECT_EQ(m->GetYardHoverSounds(), sounds + 1);
    EXPECT_EQ(QuadsOfTexture(drawn(), car3Over).size(), 1u);
    // Taken, it jumps to the train's first slot as a big car and the pointer-over picture never
    // returns to it.
    m->TakeCar(3);
    EXPECT_EQ(m->GetBonusCar(3).GetTextureName(), BonusFolder + "CarBig" + colour3 + ".png");
    driver.Frame(3);
    EXPECT_EQ(m->GetBonusCar(3).GetTextureName(), BonusFolder + "CarBig" + colour3 + ".png");
    centre(QuadsOfTexture(drawn(), BonusFolder + "CarBig" + colour3 + ".png").front(), 176.5f, 642.0f);
    SetMousePosition(20.0f / 1024.0f, 740.0f / 768.0f);
    // Two more cars: the prompt fades out, the cars left fade out and the engines in (500 ms), and
    // only then may an engine be taken.
    m->TakeCar(0);
    m->TakeCar(11);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureCarsChosen);
    EXPECT_FALSE(m->GetBonusPrompt().IsAlphaPulsing());
    driver.Frame(15);
    EXPECT_GT(m->GetBonusCar(5).GetAlpha(), 0.0f);
    EXPECT_LT(m->GetBonusCar(5).GetAlpha(), 1.0f);
    EXPECT_GT(m->GetBonusEngine(0).GetAlpha(), 0.0f);
    m->TakeEngine(0);
    EXPECT_EQ(m->GetPickedEngine(), -1);
    RunUntilState(driver, *m, VideoSlotOmbrathe::FeaturePickEngine);
    EXPECT_EQ(m->GetBonusCar(5).GetAlpha(), 0.0f);
    EXPECT_EQ(m->GetBonusEngine(0).GetAlpha(), 1.0f);
    EXPECT_EQ(m->GetBonusPrompt().GetTextureName(), BonusFolder + "SelectEngine.jpg");
    m->TakeEngine(1);
    RunUntilState(driver, *m, VideoSlotOmbrathe::FeatureTrainDeparting);
    driver.Frame(30);
    // The first car's spins shown where it stood: over the total's frame, under the cars.
    const std::string firstDigit =
        BonusFolder + "BonusFont/BonusFont" + std::to_string(m->GetCarValues()[3]) + "Big.png";
    quads = drawn();
    ASSERT_EQ(QuadsOfTexture(quads, firstDigit).size(), 1u);
    centre(QuadsOfTexture(quads, firstDigit).front(), 176.0f, 623.0f);
    const int frameOrder = DrawOrderOfTexture(quads, BonusFolder + "TotalFrame.jpg");
    EXPECT_GT(frameOrder, 0);
    EXPECT_GT(DrawOrderOfTexture(quads, firstDigit), frameOrder);
    EXPECT_GT(DrawOrderOfTexture(quads, BonusFolder + "CarBig" + colour3 + ".png"),
              DrawOrderOfTexture(quads, firstDigit));
    centre(QuadsOfTexture(quads, BonusFolder + "TotalFrame.jpg").front(), 522.0f, 383.0f);
    // At the end the total stands on its line and the prompt is drawn last.
    RunUntilState(driver, *m, VideoSlotOmbrathe::FeatureClickToContinue);
    driver.Frame(60);
    quads = drawn();
    const int total = m->GetCarValues()[3] + m->GetCarValues()[0] + m->GetCarValues()[11];
    const std::string lastDigit = BonusFolder + "BonusFont/BonusFont" + std::to_string(total % 10) + "Small.png";
    ASSERT_FALSE(QuadsOfTexture(quads, lastDigit).empty());
    centre(QuadsOfTexture(quads, lastDigit).back(), total > 9 ? 800.0f : 766.0f, 314.0f);
    EXPECT_EQ(DrawOrderOfTexture(quads, BonusFolder + "ClickToContinue.jpg"), static_cast<int>(quads.size()) - 1);
}

// The letters and three scatters on one spin: the train game and its free spins come first (three
// spins of 75 credits, twice), then the pick on the restored window, with the free spins' record
// still in the win list when the pick pays. Everything is paid once.
TEST(VideoSlotOmbratheDepartureTest, LettersWithScattersPlayTheTrainItsFreeSpinsThenThePick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t balance = 0;
    auto* m = SpinIntoYard<WindowOnStopProbe>(driver, balance, {{PayingFreeSpin, 3}}, &LettersAndScattersWindow);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    EXPECT_EQ(m->GetWindow(), LettersAndScattersWindow);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeaturePickCars) << "the train before the pick";
    BuildTrain(driver, *m, {1, 1, 1}, 0, 2, VideoSlotOmbrathe::FeatureClickToContinue);
    ClickToContinue(driver, *m);
    EXPECT_EQ(m->FreeSpinsLeft(), 3);
    // The free spins, then the pick on the restored window.
    bool sawFreeSpinWindow = false;
    for (int i = 0; i < 40000 && m->GetFeatureState() != VideoSlotOmbrathe::FeatureScatterPick; ++i) {
        driver.Frame();
        if (m->IsInFreeSpins() && m->GetWindow() == PayingFreeSpinWindow) sawFreeSpinWindow = true;
    }
    ASSERT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureScatterPick);
    EXPECT_TRUE(sawFreeSpinWindow);
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->SpinsPrepared(), 4);
    EXPECT_EQ(m->GetWindow(), LettersAndScattersWindow);
    EXPECT_EQ(m->GetScatterCount(), 3);
    const int64_t round = 3 * PayingFreeSpinLines * 2;
    const WinRecord* freeSpins = FindWin(*m, "Free Spins Paid:");
    ASSERT_NE(freeSpins, nullptr);
    EXPECT_EQ(freeSpins->amount, round);
    EXPECT_EQ(freeSpins->cells, (std::vector<CellPos>{{2, 1}, {3, 1}, {4, 1}}));
    const int tier = m->GetScatterPickValues()[0];
    ASSERT_GE(tier, 0);
    ASSERT_LE(tier, 2);
    const int64_t pick = PickTotalBets[tier] * 100;
    m->PickScatter(0, 1);
    bool both = false;
    for (int i = 0; i < 4000 && !both; ++i) {
        driver.Frame();
        const WinRecord* scatter = FindWin(*m, "Scatter Paid:");
        if (!scatter) continue;
        EXPECT_EQ(scatter->amount, pick) << "no multiplier outside free spins";
        freeSpins = FindWin(*m, "Free Spins Paid:");
        ASSERT_NE(freeSpins, nullptr) << "the free spins' record carried to the pick's end";
        EXPECT_EQ(freeSpins->amount, round);
        both = true;
    }
    EXPECT_TRUE(both);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = Record(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), round + pick);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (round + pick - 100) * cents);
}

// Three scatters in the first of three free spins at multiplier 3: the pick opens inside the free
// spins, its tier pays 1, 10 or 50 total bets times 3 into the round; two spins of 75 x 3 follow.
TEST(VideoSlotOmbratheDepartureTest, APickInsideTheFreeSpinsPaysTimesTheMultiplier) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t balance = 0;
    auto* m = SpinIntoYard<OmbratheProbe>(driver, balance, {{ScatterFreeSpin, 1}, {PayingFreeSpin, 2}});
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    BuildTrain(driver, *m, {1, 1, 1}, 5, 3, VideoSlotOmbrathe::FeatureClickToContinue);
    ClickToContinue(driver, *m);
    RunUntilState(driver, *m, VideoSlotOmbrathe::FeatureScatterPick);
    EXPECT_TRUE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetWindow(), ScatterFreeSpinWindow);
    EXPECT_EQ(m->GetScatterCount(), 3);
    EXPECT_EQ(m->SpinsPrepared(), 2);
    const int tier = m->GetScatterPickValues()[3];
    ASSERT_GE(tier, 0);
    ASSERT_LE(tier, 2);
    const int64_t pick = PickTotalBets[tier] * 100 * 3;
    m->PickScatter(3, 2);
    bool paid = false;
    for (int i = 0; i < 4000 && !paid; ++i) {
        driver.Frame();
        if (const WinRecord* scatter = FindWin(*m, "Scatter Paid:")) {
            EXPECT_EQ(scatter->amount, pick);
            EXPECT_EQ(scatter->cells, (std::vector<CellPos>{{3, 2}}));
            paid = true;
        }
    }
    EXPECT_TRUE(paid);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->SpinsPrepared(), 4);
    driver.Leave();
    const int64_t round = pick + 2 * PayingFreeSpinLines * 3;
    const std::vector<uint8_t> record = Record(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), TrainSpinLines + round);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TrainSpinLines + round - 100) * cents);
}

// Leaving while the total's frame fades in, as the train sets off, halfway and at the prompt: the
// train is granted as built (three free spins at 2), they are played at once (75 x 2 each) and the
// spin and the round are paid once.
TEST(VideoSlotOmbratheDepartureTest, LeavingDuringTheDeparturePaysTheSpinAndTheRoundOnce) {
    for (int framesIn : {-1, 1, 250, 600}) {
        SCOPED_TRACE(framesIn);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        int64_t balance = 0;
        auto* m = SpinIntoYard<OmbratheProbe>(driver, balance, {{PayingFreeSpin, 3}});
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        BuildTrain(driver, *m, {1, 1, 1}, 2, 2,
                   framesIn < 0 ? VideoSlotOmbrathe::FeatureShowTotal : VideoSlotOmbrathe::FeatureTrainDeparting);
        if (framesIn > 0) driver.Frame(framesIn);
        EXPECT_EQ(m->GetFeatureState(), framesIn < 0     ? VideoSlotOmbrathe::FeatureShowTotal
                                        : framesIn < 600 ? VideoSlotOmbrathe::FeatureTrainDeparting
                                                         : VideoSlotOmbrathe::FeatureClickToContinue);
        driver.Leave();
        const int64_t round = 3 * PayingFreeSpinLines * 2;
        const std::vector<uint8_t> record = Record(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), TrainSpinLines + round);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TrainSpinLines + round - 100) * cents);
    }
}

} // namespace OmbratheDepartureTests
