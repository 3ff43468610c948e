// The Ombrathe trains: the reels run as three trains that arrive from the top down, each arrival
// writing its row of the window, playing one reel-stop sound and its row's landing sounds; the
// lever sound once a spin; the saved trains that hold the triggering spin through the free spins; and
// the drawing of the trains (still and motion images, the middle train's engine, the band they are
// cut to, the tunnels over them, the picked scatter enlarged and raised with the pick's labels).
// Windows are worked out by hand from the strips (row 1 shows the chosen stop).
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include "machines/downloads/Ombrathe/VideoSlotOmbratheTrainTables.h"
#include "app/SettingsClass.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ombrathe/OmbratheProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace OmbratheTesting;

namespace {

const std::string Gfx = "Downloads/Downloads10/Ombrathe/Gfx/";
const std::string Symbols = Gfx + "Symbols/";
constexpr float ColumnX[5] = {212.0f, 362.0f, 512.0f, 662.0f, 812.0f};
constexpr float RowY[3] = {125.0f, 255.0f, 385.0f};
constexpr float Car = 150.0f / 1024.0f;

// The Ombrathe probe that also keeps the sounds the engine was asked for and the rows as they arrive.
class TrainProbe : public OmbratheProbe {
public:
    using OmbratheProbe::OmbratheProbe;
    void PlaySound(int type, bool loop) override {
        sounds_.push_back(type);
        OmbratheProbe::PlaySound(type, loop);
    }
    void OnReelStopped(int row) override {
        arrivals_.push_back(row);
        OmbratheProbe::OnReelStopped(row);
    }
    int SoundsOfType(int type) const { return static_cast<int>(std::count(sounds_.begin(), sounds_.end(), type)); }
    const std::vector<int>& Arrivals() const { return arrivals_; }
    void ForgetSpin() {
        sounds_.clear();
        arrivals_.clear();
    }
    void PointAt(float x, float y) { SetMousePosition(x / 1024.0f, y / 768.0f); }
    void ShowPrompt(bool on) { scatterPromptVisible_ = on ? 1 : 0; }
    void SetScreen(int screen) { screen_ = screen; }

private:
    std::vector<int> sounds_;
    std::vector<int> arrivals_;
};

// The symbol shown by the car under reel `reel` of visible row `row` (1..3); -1 when there is none.
int LandedSymbol(const TrainProbe& m, int reel, int row) {
    const TrainRow& train = m.GetTrain(row - 1);
    const int car = VideoSlotOmbrathe::LandedCar(train, reel, row);
    return car < 0 ? -1 : train.cars[static_cast<size_t>(car)].symbol;
}

// --- the spins ---------------------------------------------------------------------------------------------

struct TrainSpin {
    const char* name;
    OmbratheProbe::Stops stops;
    bool freeSpinStrips;
    Window window; // by hand from the strips in use
};

const TrainSpin TrainSpins[] = {
    {"real 5 10 15 20 25",
     {5, 10, 15, 20, 25},
     false,
     {{{Pine, Oil, FC, Eng, Coach}, {Milk, BO, Coal, S, Coal}, {Coal, Eng, Sc, FC, Milk}}}},
    {"real 33 17 48 2 61",
     {33, 17, 48, 2, 61},
     false,
     {{{W, Sc, BO, Pine, Eng}, {BO, Oil, Coal, S, Coach}, {Coal, Milk, Cows, Cows, Oil}}}},
    {"real 40 41 42 43 44",
     {40, 41, 42, 43, 44},
     false,
     {{{Coach, Coal, Cows, Eng, BO}, {Coal, Cows, Eng, S, Pine}, {Cows, Eng, BO, Cows, FC}}}},
    {"free-spin strips 33 17 48 2 61",
     {33, 17, 48, 2, 61},
     true,
     {{{W, Pine, Cows, Pine, Eng}, {Oil, Oil, Coal, W, Coach}, {Coal, Milk, Cows, Cows, Cows}}}},
};

// Each spin: the trains run from position 0 with the row's cells untouched until the train arrives;
// the top train arrives first after 10..15 car widths, each next one 9..14 car widths later, at 1.5
// screen widths a second; an arrival writes its row (the landed cars standing on the column centres),
// plays one reel-stop sound and leaves the engine idle; the lever sounds once; the spin ends only when
// every train stands, 84 ms or more after the last arrival.
TEST(VideoSlotOmbratheTrainsTest, RowsArriveTopToBottomAndEachArrivalWritesItsRow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrainProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    for (const TrainSpin& spin : TrainSpins) {
        SCOPED_TRACE(spin.name);
        if (spin.freeSpinStrips) m->LoadFreeSpinStrips();
        m->ForgetSpin();
        const Window before = m->GetWindow();
        m->QueueStops(spin.stops);
        ASSERT_TRUE(driver.MaxBet());
        const uint32_t start = timeGetTime();
        EXPECT_EQ(m->SoundsOfType(SlotSoundSpinStart), 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m->GetTrain(i).state, TrainRunning);
            EXPECT_EQ(m->GetTrain(i).position, 0.0f);
        }
        const float d0 = m->GetTrain(0).stopDistance / Car;
        const float d1 = m->GetTrain(1).stopDistance / Car;
        const float d2 = m->GetTrain(2).stopDistance / Car;
        EXPECT_GE(d0, 10.0f - 1e-3f);
        EXPECT_LE(d0, 15.0f + 1e-3f);
        EXPECT_GE(d1 - d0, 9.0f - 1e-3f);
        EXPECT_LE(d1 - d0, 14.0f + 1e-3f);
        EXPECT_GE(d2 - d1, 9.0f - 1e-3f);
        EXPECT_LE(d2 - d1, 14.0f + 1e-3f);

        uint32_t arrived[3] = {0, 0, 0};
        uint32_t lastStand = 0;
        for (int frame = 0; frame < 2000 && m->PhaseNow() == PhaseSpinning; ++frame) {
            const size_t arrivalsBefore = m->Arrivals().size();
            const int stopsBefore = m->SoundsOfType(SlotSoundReelStop);
            driver.Frame();
            const uint32_t now = timeGetTime();
            ASSERT_LE(m->Arrivals().size(), arrivalsBefore + 1) << "one train at a time";
            EXPECT_EQ(m->SoundsOfType(SlotSoundReelStop) - stopsBefore,
                      static_cast<int>(m->Arrivals().size() - arrivalsBefore));
            for (int row = 0; row < 3; ++row) {
                const bool has = std::find(m->Arrivals().begin(), m->Arrivals().end(), row) != m->Arrivals().end();
                const Window w = m->GetWindow();
                if (!has) {
                    EXPECT_EQ(w[static_cast<size_t>(row)], before[static_cast<size_t>(row)]) << "row " << row;
                    continue;
                }
                EXPECT_EQ(w[static_cast<size_t>(row)], spin.window[static_cast<size_t>(row)]) << "row " << row;
                if (arrived[row] == 0) {
                    arrived[row] = now;
                    // The landed cars stand on the column centres and show the row.
                    const TrainRow& train = m->GetTrain(row);
                    EXPECT_EQ(train.state, TrainBraking);
                    for (int reel = 0; reel < 5; ++reel) {
                        const int car = VideoSlotOmbrathe::LandedCar(train, reel, row + 1);
                        ASSERT_GE(car, 0);
                        EXPECT_NEAR(VideoSlotOmbrathe::CarX(train, row, car) * 1024.0f,
                                    ColumnX[static_cast<size_t>(reel)], 0.01f);
                        EXPECT_EQ(train.cars[static_cast<size_t>(car)].symbol,
                                  spin.window[static_cast<size_t>(row)][static_cast<size_t>(reel)]);
                        EXPECT_TRUE(m->IsReelIdle(reel));
                    }
                }
            }
            if (m->GetTrain(2).state == TrainStanding && lastStand == 0 && arrived[2] != 0) lastStand = now;
        }
        EXPECT_NE(m->PhaseNow(), PhaseSpinning);
        EXPECT_EQ(m->Arrivals(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(m->SoundsOfType(SlotSoundReelStop), 3);
        EXPECT_EQ(m->SoundsOfType(SlotSoundSpinStart), 1);
        EXPECT_EQ(m->GetWindow(), spin.window);
        // Arrival at the stop distance at 1.5 screen widths a second, in the first frame or two of 16 ms
        // that reach it.
        const float distances[3] = {d0, d1, d2};
        for (int row = 0; row < 3; ++row) {
            const float due = distances[row] * Car / 1.5f * 1000.0f;
            EXPECT_GE(static_cast<float>(arrived[row] - start), due - 0.5f) << "row " << row;
            EXPECT_LE(static_cast<float>(arrived[row] - start), due + 32.5f) << "row " << row;
        }
        EXPECT_GT(lastStand - arrived[2], 83u);
        ASSERT_TRUE(driver.WaitForIdle());
        if (spin.freeSpinStrips) m->LoadMainStrips();
    }
}

// The trains keep their last nine cars and run them in again: the cars that stood under the columns
// start one car back; after a spin that added d cars, cars d + 3 .. d + 7 stand under the columns.
TEST(VideoSlotOmbratheTrainsTest, ANewSpinRunsTheLastNineCarsInAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrainProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m->GetTrain(i).cars.size(), 9u);
        // Cars 2..6 stand under the columns when a train has never run.
        for (int reel = 0; reel < 5; ++reel) {
            const int car = VideoSlotOmbrathe::LandedCar(m->GetTrain(i), reel, i + 1);
            EXPECT_EQ(car, i == 1 ? 6 - reel : 2 + reel);
            EXPECT_NEAR(VideoSlotOmbrathe::CarX(m->GetTrain(i), i, car) * 1024.0f, ColumnX[reel], 0.01f);
            EXPECT_EQ(m->GetTrain(i).cars[static_cast<size_t>(car)].symbol, m->GetWindow()[i][reel]);
        }
    }
    m->QueueStops({0, 0, 0, 0, 0});
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    std::vector<std::vector<int>> landed(3);
    for (int i = 0; i < 3; ++i) {
        const TrainRow& train = m->GetTrain(i);
        const size_t d = train.cars.size() - 9;
        EXPECT_NEAR(train.stopDistance, static_cast<float>(d + 1) * Car, 1e-4f);
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(VideoSlotOmbrathe::LandedCar(train, reel, i + 1),
                      static_cast<int>(i == 1 ? d + 7 - static_cast<size_t>(reel) : d + 3 + static_cast<size_t>(reel)));
        for (size_t k = train.cars.size() - 9; k < train.cars.size(); ++k)
            landed[static_cast<size_t>(i)].push_back(train.cars[k].symbol);
    }
    m->QueueStops({40, 41, 42, 43, 44});
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 3; ++i) {
        const TrainRow& train = m->GetTrain(i);
        std::vector<int> kept;
        for (size_t k = 0; k < 9; ++k)
            kept.push_back(train.cars[k].symbol);
        EXPECT_EQ(kept, landed[static_cast<size_t>(i)]) << "train " << i;
        // The car that stood under reel 1 (car 3, or car 7 in the middle train) is one car back.
        const float x = VideoSlotOmbrathe::CarX(train, i, i == 1 ? 7 : 3) * 1024.0f;
        EXPECT_NEAR(x, i == 1 ? 212.0f - 150.0f : 212.0f + 150.0f, 0.01f);
    }
    ASSERT_TRUE(driver.WaitForIdle());
}

// --- the rows' landing sounds ------------------------------------------------------------------------------

struct LandingCase {
    const char* name;
    OmbratheProbe::Stops stops;
    std::vector<std::string> perRow[3]; // the landing sounds each row's arrival plays
};

const LandingCase LandingCases[] = {
    // Oil BO NU S Oil / Coach Cows Cows Cows Coach / Pine x5.
    {"BO NU S on reels 2-4 of row 1", {0, 3, 3, 3, 0}, {{"letters 3"}, {}, {}}},
    // Oil Oil Oil Coach W / Coach Coach Coach BO NU / Pine Pine Pine Oil Coal.
    {"BO NU on reels 4-5 of row 2", {0, 0, 0, 62, 33}, {{}, {"letters 2"}, {}}},
    // Oil Oil FC Oil Oil / Coach Coach Oil Coach Coach / Pine Pine S Pine Pine.
    {"a lone S on row 3", {0, 0, 9, 0, 0}, {{}, {}, {}}},
    // W Sc BO Pine Eng / BO Oil Coal S Coach / Coal Milk Cows Cows Oil: a scatter early in the spin
    // sounds, the lone BOs start a run of one.
    {"a scatter and BO on row 1, BO on row 2", {33, 17, 48, 2, 61}, {{"letters 1", "scatter"}, {"letters 1"}, {}}},
};

// Every landing sound plays as its own train arrives, not before and not at another row's arrival.
TEST(VideoSlotOmbratheTrainsTest, EachRowsLandingSoundsPlayAsItsTrainArrives) {
    for (const LandingCase& c : LandingCases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TrainProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->QueueStops(c.stops);
        const size_t start = m->GetRowStopSoundsPlayed().size();
        ASSERT_TRUE(driver.MaxBet());
        std::vector<std::string> heard[3];
        for (int frame = 0; frame < 2000 && m->PhaseNow() == PhaseSpinning; ++frame) {
            const size_t arrivals = m->Arrivals().size();
            const size_t sounds = m->GetRowStopSoundsPlayed().size();
            driver.Frame();
            const std::vector<std::string>& played = m->GetRowStopSoundsPlayed();
            if (m->Arrivals().size() == arrivals) {
                EXPECT_EQ(played.size(), sounds) << "a landing sound without an arrival";
                continue;
            }
            const int row = m->Arrivals().back();
            heard[row].assign(played.begin() + static_cast<long>(sounds), played.end());
        }
        EXPECT_EQ(m->Arrivals(), (std::vector<int>{0, 1, 2}));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(heard[row], c.perRow[row]) << "row " << row;
        EXPECT_GE(m->GetRowStopSoundsPlayed().size(), start);
    }
}

// --- the saved trains -------------------------------------------------------------------------------------

// The letters (stops 0 0 23 7 3: Oil Oil BO NU S / Coach Coach Milk Pine Cows / Pine Pine Coach FC
// Pine) start the train game; its free spins save the trains of the triggering spin (hidden), run on
// their own trains, and when they end the saved trains fade in over the fading free-spin trains and
// come back whole, with the window they showed. The reel-spin loop (the player's setting on) plays
// while the trains of the paid spin run and fades out when they stand; it never starts in the free
// spins, whose trains still run.
TEST(VideoSlotOmbratheTrainsTest, TheSavedTrainsHoldTheTriggeringSpinThroughTheFreeSpins) {
    const Window letters = {{{Oil, Oil, BO, NU, S}, {Coach, Coach, Milk, Pine, Cows}, {Pine, Pine, Coach, FC, Pine}}};
    struct SpinLoopSetting {
        SpinLoopSetting() : was(GetSettings()->reelSpinSoundOn) { GetSettings()->reelSpinSoundOn = true; }
        ~SpinLoopSetting() { GetSettings()->reelSpinSoundOn = was; }
        bool was;
    } spinLoopOn;
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.soundFiles.push_back("Slots/Downloads/Downloads10/Ombrathe/Sounds/OmbratheStoryboard.ogg");
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<TrainProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    VarnixSample* spinLoop = m->GetSample(SlotMachineBase::SampleReelSpinLoop);
    ASSERT_NE(spinLoop, nullptr);
    m->QueueStops({0, 0, 23, 7, 3});
    ASSERT_TRUE(driver.MaxBet());
    EXPECT_TRUE(spinLoop->IsPlaying()) << "a paid spin's trains run with the loop";
    for (int i = 0; i < 20000 && m->PhaseNow() == PhaseSpinning; ++i)
        driver.Frame();
    EXPECT_TRUE(spinLoop->IsFadingOut());
    for (int i = 0; i < 20000 && m->GetFeatureState() != VideoSlotOmbrathe::FeaturePickCars; ++i)
        driver.Frame();
    EXPECT_FALSE(spinLoop->IsPlaying());
    ASSERT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeaturePickCars);
    ASSERT_EQ(m->GetWindow(), letters);
    TrainRow triggering[3];
    for (int i = 0; i < 3; ++i) {
        triggering[i] = m->GetTrain(i);
        EXPECT_TRUE(m->GetSavedTrain(i).cars.empty());
    }
    for (int car : {0, 1, 2})
        m->TakeCar(car);
    for (int i = 0; i < 20000 && m->GetFeatureState() != VideoSlotOmbrathe::FeaturePickEngine; ++i)
        driver.Frame();
    m->TakeEngine(0);
    for (int i = 0; i < 20000 && !m->IsInFreeSpins(); ++i) {
        driver.Frame();
        m->ContinueFromTrain();
    }
    ASSERT_TRUE(m->IsInFreeSpins());
    // Saved whole, every car hidden.
    for (int i = 0; i < 3; ++i) {
        const TrainRow& saved = m->GetSavedTrain(i);
        ASSERT_EQ(saved.cars.size(), triggering[i].cars.size());
        EXPECT_EQ(saved.stopDistance, triggering[i].stopDistance);
        for (size_t k = 0; k < saved.cars.size(); ++k) {
            EXPECT_EQ(saved.cars[k].symbol, triggering[i].cars[k].symbol);
            EXPECT_EQ(saved.cars[k].state, CellHidden);
        }
    }
    // The round played out (a pick a free spin opens answered on its first scatter); at its end the
    // saved cars fade in and the free-spin cars fade out.
    bool sawFade = false;
    int freeSpinArrivals = 0;
    for (int i = 0; i < 200000 && !driver.IsIdle(); ++i) {
        const size_t arrivals = m->Arrivals().size();
        driver.Frame();
        // The free spins run their trains too, top train first.
        if (m->IsInFreeSpins() && m->Arrivals().size() > arrivals) {
            EXPECT_EQ(m->Arrivals().back(), freeSpinArrivals % 3);
            ++freeSpinArrivals;
        }
        if (m->IsInFreeSpins() && m->GetTrain(2).state == TrainRunning) {
            EXPECT_FALSE(spinLoop->IsPlaying()) << "no reel-spin loop in free spins";
        }
        if (m->PhaseNow() == PhaseFreeSpinsEnded && !sawFade) {
            sawFade = true;
            for (int t = 0; t < 3; ++t) {
                for (const ReelCell& car : m->GetSavedTrain(t).cars)
                    EXPECT_EQ(car.state, CellFadingIn);
                for (const ReelCell& car : m->GetTrain(t).cars)
                    EXPECT_EQ(car.state, CellFadingOut);
            }
        }
        if (m->GetFeatureState() == VideoSlotOmbrathe::FeatureScatterPick) {
            const Window w = m->GetWindow();
            for (int reel = 0; reel < 5 && m->GetFeatureState() == VideoSlotOmbrathe::FeatureScatterPick; ++reel)
                for (int row = 0; row < 3; ++row)
                    if (w[static_cast<size_t>(row)][static_cast<size_t>(reel)] == Sc) {
                        m->PickScatter(reel, row + 1);
                        break;
                    }
        }
    }
    ASSERT_TRUE(driver.IsIdle());
    EXPECT_TRUE(sawFade);
    EXPECT_GT(freeSpinArrivals, 0);
    EXPECT_EQ(freeSpinArrivals % 3, 0);
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetWindow(), letters);
    for (int i = 0; i < 3; ++i) {
        const TrainRow& live = m->GetTrain(i);
        ASSERT_EQ(live.cars.size(), triggering[i].cars.size());
        for (size_t k = 0; k < live.cars.size(); ++k)
            EXPECT_EQ(live.cars[k].symbol, triggering[i].cars[k].symbol);
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(LandedSymbol(*m, reel, i + 1), letters[static_cast<size_t>(i)][static_cast<size_t>(reel)]);
        EXPECT_TRUE(m->GetSavedTrain(i).cars.empty());
    }
}

// --- drawing ----------------------------------------------------------------------------------------------

// The machine loaded with every picture of its manifest at its listed size.
class DrawnTrains {
public:
    DrawnTrains() : driver_(HeadlessOptions::Undrawn().Developer()) {
        m_ = driver_.Start<TrainProbe>();
        StandInManifest manifest;
        const std::string name = "machines/downloads/Ombrathe/VideoSlotOmbrathe.assets";
        EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name));
        for (const StandInAssetEntry& entry : manifest.Entries())
            if (entry.kind == StandInAssetKind::Image && entry.path.rfind(Gfx, 0) == 0)
                driver_.Draw().AddImageFile(entry.path, entry.width, entry.height);
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("20"));
        m_->PointAt(20.0f, 740.0f);
    }
    HeadlessMachineDriver& Driver() { return driver_; }
    TrainProbe& M() { return *m_; }
    const std::vector<Varnix2DQuad>& DrawFrame() {
        driver_.Draw().BeginFrame();
        m_->Draw();
        return driver_.Draw().GetQuads();
    }

private:
    HeadlessMachineDriver driver_;
    TrainProbe* m_ = nullptr;
};

bool IsSymbolQuad(const Varnix2DQuad& quad) {
    return quad.textureName.rfind(Symbols, 0) == 0;
}

// The quads centred on (x, y) pixels, within half a pixel.
std::vector<Varnix2DQuad> QuadsAt(const std::vector<Varnix2DQuad>& drawn, float x, float y) {
    std::vector<Varnix2DQuad> found;
    for (const Varnix2DQuad& quad : drawn) {
        const QuadScreenRect r = ScreenRectOf(quad);
        if (std::fabs(r.CentreX() * 1024.0f - x) < 0.5f && std::fabs(r.CentreY() * 768.0f - y) < 0.5f)
            found.push_back(quad);
    }
    return found;
}

// Standing trains show each landed car's still image on its column and row (the middle train's engine
// facing the other way), every car cut to the band from 26 to 468 pixels down and the screen's width,
// the tunnels drawn over all of them.
TEST(VideoSlotOmbratheTrainsTest, StandingTrainsShowTheWindowUnderTheTunnels) {
    DrawnTrains screen;
    TrainProbe& m = screen.M();
    m.QueueStops({40, 41, 42, 43, 44});
    ASSERT_TRUE(screen.Driver().MaxBet());
    ASSERT_TRUE(screen.Driver().WaitForIdle());
    const Window window = {{{Coach, Coal, Cows, Eng, BO}, {Coal, Cows, Eng, S, Pine}, {Cows, Eng, BO, Cows, FC}}};
    ASSERT_EQ(m.GetWindow(), window);
    m.SetAllCellStates(CellShown);
    const std::vector<Varnix2DQuad> drawn = screen.DrawFrame();
    for (int row = 0; row < 3; ++row)
        for (int reel = 0; reel < 5; ++reel) {
            const int symbol = window[static_cast<size_t>(row)][static_cast<size_t>(reel)];
            const std::string image = row == 1 && symbol == Eng
                                          ? Symbols + "Engine2.png"
                                          : m.GetTextureName(VideoSlotMachine::TexSymbolFirst + symbol);
            const std::vector<Varnix2DQuad> at = QuadsAt(drawn, ColumnX[reel], RowY[row]);
            ASSERT_EQ(QuadsOfTexture(at, image).size(), 1u) << "row " << row << " reel " << reel << " " << image;
            const QuadScreenRect r = ScreenRectOf(QuadsOfTexture(at, image)[0]);
            EXPECT_NEAR(r.w * 1024.0f, 130.0f, 0.5f);
        }
    EXPECT_TRUE(QuadsOfTexture(drawn, m.GetTextureName(VideoSlotMachine::TexSymbolFirst + Eng)).size() >= 2u);
    int lastCar = -1;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!IsSymbolQuad(drawn[i])) continue;
        lastCar = static_cast<int>(i);
        const QuadScreenRect r = ScreenRectOf(drawn[i]);
        EXPECT_GE(r.x, -1e-4f) << drawn[i].textureName;
        EXPECT_LE(r.x + r.w, 1.0f + 1e-4f) << drawn[i].textureName;
        EXPECT_GE(r.y * 768.0f, 26.0f - 0.01f) << drawn[i].textureName;
        EXPECT_LE((r.y + r.h) * 768.0f, 468.0f + 0.01f) << drawn[i].textureName;
        EXPECT_EQ(drawn[i].textureName.find("Motion"), std::string::npos) << "standing trains show still images";
    }
    ASSERT_GE(lastCar, 0);
    EXPECT_GT(DrawOrderOfTexture(drawn, Gfx + "TunnelOverlayL.png"), lastCar);
    EXPECT_GT(DrawOrderOfTexture(drawn, Gfx + "TunnelOverlayR.png"), lastCar);
    // The cars beyond the first and last columns show their edges inside the screen.
    bool cutAtLeft = false;
    for (const Varnix2DQuad& quad : drawn)
        if (IsSymbolQuad(quad) && ScreenRectOf(quad).x < 1e-4f && UvOf(quad).uLeft > 0.0f) cutAtLeft = true;
    EXPECT_TRUE(cutAtLeft);
}

// Running trains show every car with its motion image: the first one on the top and bottom trains,
// the second on the middle train (its engine facing the other way); an arriving train shows its other
// image while it brakes, and its still images once it stands.
TEST(VideoSlotOmbratheTrainsTest, RunningTrainsShowTheirMotionImages) {
    DrawnTrains screen;
    TrainProbe& m = screen.M();
    m.QueueStops({40, 41, 42, 43, 44});
    ASSERT_TRUE(screen.Driver().MaxBet());
    auto rowOf = [](const Varnix2DQuad& quad) {
        const float y = ScreenRectOf(quad).CentreY() * 768.0f;
        for (int row = 0; row < 3; ++row)
            if (std::fabs(y - RowY[row]) < 1.0f) return row;
        return -1;
    };
    // The image kind each row shows: 0 / 1 the first / second motion image, 2 a still image.
    auto kinds = [&](const std::vector<Varnix2DQuad>& drawn) {
        std::vector<std::vector<int>> seen(3);
        for (const Varnix2DQuad& quad : drawn) {
            if (!IsSymbolQuad(quad)) continue;
            const int row = rowOf(quad);
            if (row < 0) continue;
            const std::string& name = quad.textureName;
            const int kind = name.find("Motion1.png") != std::string::npos   ? 0
                             : name.find("Motion2.png") != std::string::npos ? 1
                                                                             : 2;
            auto& list = seen[static_cast<size_t>(row)];
            if (std::find(list.begin(), list.end(), kind) == list.end()) list.push_back(kind);
            if (row == 1 && name.find("Engine") != std::string::npos && kind != 2) {
                EXPECT_NE(name.find("Engine2Motion"), std::string::npos) << name;
            }
        }
        return seen;
    };
    screen.Driver().Frame(3);
    EXPECT_EQ(kinds(screen.DrawFrame()), (std::vector<std::vector<int>>{{0}, {1}, {0}}));
    for (int i = 0; i < 2000 && m.GetTrain(0).state == TrainRunning; ++i)
        screen.Driver().Frame();
    ASSERT_EQ(m.GetTrain(0).state, TrainBraking);
    EXPECT_EQ(kinds(screen.DrawFrame()), (std::vector<std::vector<int>>{{1}, {1}, {0}}));
    for (int i = 0; i < 2000 && m.GetTrain(0).state == TrainBraking; ++i)
        screen.Driver().Frame();
    ASSERT_EQ(m.GetTrain(0).state, TrainStanding);
    EXPECT_EQ(kinds(screen.DrawFrame()), (std::vector<std::vector<int>>{{2}, {1}, {0}}));
    ASSERT_TRUE(screen.Driver().WaitForIdle());
}

// On the pick's screen the scatter under the pointer is drawn 1.1 times its size and 8 pixels higher,
// the others as they are; while the prompt shows every scatter under a column carries the label, at
// the car's place and scale. The reels' own screen never enlarges a scatter.
TEST(VideoSlotOmbratheTrainsTest, ThePickEnlargesAndRaisesTheScatterUnderThePointer) {
    DrawnTrains screen;
    TrainProbe& m = screen.M();
    // Sc Sc Sc Sc S / Engine x5 / Coach Coach W Coach Coach: four scatters open the pick.
    m.QueueStops({60, 60, 60, 60, 60});
    ASSERT_TRUE(screen.Driver().MaxBet());
    for (int i = 0; i < 20000 && m.GetFeatureState() != VideoSlotOmbrathe::FeatureScatterPick; ++i)
        screen.Driver().Frame();
    ASSERT_EQ(m.GetFeatureState(), VideoSlotOmbrathe::FeatureScatterPick);
    const std::string scatter = m.GetTextureName(VideoSlotMachine::TexSymbolFirst + Sc);
    const std::string label = Gfx + "PickOne.png";
    m.PointAt(ColumnX[1], RowY[0]);
    screen.Driver().Frame();
    ASSERT_EQ(m.GetPickedScatterReel(), 1);
    ASSERT_EQ(m.GetPickedScatterRow(), 1);
    struct Look {
        bool prompt;
        int labels;
    };
    for (const Look look : {Look{false, 0}, Look{true, 4}}) {
        SCOPED_TRACE(look.prompt);
        m.ShowPrompt(look.prompt);
        const std::vector<Varnix2DQuad> drawn = screen.DrawFrame();
        for (int reel = 0; reel < 4; ++reel) {
            const bool picked = reel == 1;
            const std::vector<Varnix2DQuad> at =
                QuadsOfTexture(QuadsAt(drawn, ColumnX[reel], RowY[0] - (picked ? 8.0f : 0.0f)), scatter);
            ASSERT_EQ(at.size(), 1u) << "reel " << reel;
            EXPECT_NEAR(ScreenRectOf(at[0]).w * 1024.0f, picked ? 143.0f : 130.0f, 0.5f) << "reel " << reel;
            EXPECT_NEAR(ScreenRectOf(at[0]).h * 768.0f, picked ? 143.0f : 130.0f, 0.5f) << "reel " << reel;
        }
        const std::vector<Varnix2DQuad> labels = QuadsOfTexture(drawn, label);
        ASSERT_EQ(static_cast<int>(labels.size()), look.labels);
        for (const Varnix2DQuad& quad : labels) {
            const QuadScreenRect r = ScreenRectOf(quad);
            EXPECT_NEAR(r.CentreY() * 768.0f, RowY[0], 0.5f);
            const bool picked = std::fabs(r.CentreX() * 1024.0f - ColumnX[1]) < 0.5f;
            EXPECT_NEAR(r.w * 1024.0f, picked ? 143.0f : 130.0f, 0.5f);
        }
        // The labels lie over the scatters.
        if (look.labels > 0) {
            EXPECT_GT(DrawOrderOfTexture(drawn, label), DrawOrderOfTexture(drawn, scatter));
        }
    }
    // The reels' screen draws every scatter at its size.
    m.SetScreen(ScreenReels);
    m.ShowPrompt(false);
    const std::vector<Varnix2DQuad> reels = screen.DrawFrame();
    for (int reel = 0; reel < 4; ++reel) {
        const std::vector<Varnix2DQuad> at = QuadsOfTexture(QuadsAt(reels, ColumnX[reel], RowY[0]), scatter);
        ASSERT_EQ(at.size(), 1u) << "reel " << reel;
        EXPECT_NEAR(ScreenRectOf(at[0]).w * 1024.0f, 130.0f, 0.5f) << "reel " << reel;
    }
    m.SetScreen(ScreenInGameBonus);
}

// Movies of 24 frames instead of the files, while the object lives.
struct ScriptedMovies {
    ScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~ScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

// A winning engine plays its movie on its car; the middle train's engine plays the movie of its own
// (facing the other way), which runs while an engine shows a win.
TEST(VideoSlotOmbratheTrainsTest, TheMiddleTrainsEnginePlaysItsOwnMovie) {
    ScriptedMovies movies;
    DrawnTrains screen;
    TrainProbe& m = screen.M();
    ASSERT_GT(m.GetMiddleEngineAnimation().GetFrameCount(), 0);
    // Coach Coal Cows Eng BO / Coal Cows Eng S Pine / Cows Eng BO Cows FC.
    m.QueueStops({40, 41, 42, 43, 44});
    ASSERT_TRUE(screen.Driver().MaxBet());
    ASSERT_TRUE(screen.Driver().WaitForIdle());
    m.SetAllCellStates(CellShown);
    m.SetCellState(3, 1, CellAnimated);
    m.SetCellState(2, 2, CellAnimated);
    m.SetCellState(1, 3, CellAnimated);
    const int before = m.GetMiddleEngineAnimation().GetCurrentFrame();
    screen.Driver().Frame(10);
    EXPECT_NE(m.GetMiddleEngineAnimation().GetCurrentFrame(), before) << "runs with the engine's win";
    const std::vector<Varnix2DQuad> drawn = screen.DrawFrame();
    EXPECT_EQ(QuadsOfTexture(QuadsAt(drawn, ColumnX[2], RowY[1]), "Symbol_2ENGINEBink").size(), 1u);
    EXPECT_TRUE(QuadsOfTexture(QuadsAt(drawn, ColumnX[2], RowY[1]), Symbols + "Engine2.png").empty());
    EXPECT_EQ(QuadsOfTexture(QuadsAt(drawn, ColumnX[3], RowY[0]), "Symbol_ENGINEBink").size(), 1u);
    EXPECT_EQ(QuadsOfTexture(QuadsAt(drawn, ColumnX[1], RowY[2]), "Symbol_ENGINEBink").size(), 1u);
    EXPECT_EQ(QuadsOfTexture(drawn, "Symbol_2ENGINEBink").size(), 1u);
}

// The picked scatter's reveal ends the pick when its movie has played through, also when a slow
// frame made the movie skip past its last frame (it then stops and shows its first frame again):
// the pick pays once and the reels come back, at every tier.
TEST(VideoSlotOmbratheTrainsTest, ThePickEndsWhenASlowFrameSkipsTheRevealPastItsEnd) {
    for (const uint32_t hitch : {0u, 2000u}) {
        SCOPED_TRACE(hitch);
        ScriptedMovies movies;
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TrainProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->QueueStops({60, 60, 60, 60, 60});
        ASSERT_TRUE(driver.MaxBet());
        for (int i = 0; i < 20000 && m->GetFeatureState() != VideoSlotOmbrathe::FeatureScatterPick; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureScatterPick);
        m->PickScatter(0, 1);
        driver.Frame();
        Platform::AdvanceTestClock(hitch);
        auto paidLines = [&driver] {
            const std::vector<std::string>& log = driver.LogLines();
            return std::count_if(log.begin(), log.end(), [](const std::string& line) {
                return line.find("Dev Mode: Ombrathe scatter pick paid") != std::string::npos;
            });
        };
        int frames = 0;
        for (; frames < 2000 && paidLines() == 0; ++frames)
            driver.Frame();
        EXPECT_LT(frames, 100);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(paidLines(), 1);
    }
}

// The trains' pictures and the middle engine's movie are loaded with the machine, listed in the
// manifest, and released when it closes.
TEST(VideoSlotOmbratheTrainsTest, TheTrainImagesAreLoadedListedAndReleased) {
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Ombrathe/VideoSlotOmbrathe.assets");
    DrawnTrains screen;
    std::vector<std::string> images;
    for (const char* image : VideoSlotOmbratheTrainTables::MotionImages)
        images.push_back(Symbols + image);
    images.push_back(Symbols + "Engine2.png");
    images.push_back(Symbols + "Engine2Motion1.png");
    images.push_back(Symbols + "Engine2Motion2.png");
    ASSERT_EQ(images.size(), 29u);
    for (const std::string& image : images) {
        EXPECT_EQ(paths.count(image), 1u) << image;
        EXPECT_TRUE(screen.Driver().Draw().TextureExists(image)) << image;
    }
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Ombrathe/Gfx/Symbols/Engine2.bik"), 1u);
    screen.Driver().Leave();
    for (const std::string& image : images)
        EXPECT_FALSE(screen.Driver().Draw().TextureExists(image)) << image;
}

} // namespace
