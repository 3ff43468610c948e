// The Crostell machine's storybook as the player sees and hears it: the book's movie holding the
// intro, the chapters' music fading, what a pick hides fading in, the lit picks and their sound, the
// eggs' hover, the texts' colours and fonts, and the golden-goose room waiting for its movies.
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Crostell/CrostellProbe.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/ScriptedMovieDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using S = VideoSlotCrostell;
namespace T = VideoSlotCrostellTables;
using CrostellTesting::RecordWithStory;

// Every movie of the machine as a scripted one of `frames` frames at 25 a second (0: none opens).
void ScriptMovies(int frames) {
    Platform::SetMovieDecoderFactory([frames]() -> std::unique_ptr<Platform::MovieDecoder> {
        return std::make_unique<ScriptedMovieDecoder>(frames, 16, 16, frames > 0);
    });
}

// The pointer on a pixel of the 1024 x 768 basis.
void PointAt(float x, float y) {
    SetMousePosition(x / 1024.0f, y / 768.0f);
}

// The clock on by `ms`, then one update of the room on show.
void RoomFrame(CrostellProbe& m, uint32_t ms) {
    Platform::AdvanceTestClock(ms);
    m.UpdateBonus();
}

int CountSound(const CrostellProbe& m, const std::string& file) {
    const auto& played = m.GetOwnSoundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
}

bool SameColour(const VarnixColour& a, const VarnixColour& b) {
    return std::abs(a.r - b.r) < 0.002f && std::abs(a.g - b.g) < 0.002f && std::abs(a.b - b.b) < 0.002f;
}

// The intro from the trigger to its caption by the engine's own frames; the frames the book's
// movie took from its start to the caption.
TEST(VideoSlotCrostellPresentationTest, TheBookOpensThroughItsMovieBeforeTheCaption) {
    struct Case {
        const char* name;
        int frames; // of the book's movie; 0: it does not open
        bool keyChapterDone;
    };
    const Case cases[] = {{"no movie", 0, false}, {"a new story, 30 frames", 30, false},
                          {"a story going on, 12 frames", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptMovies(c.frames);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        if (c.keyChapterDone) {
            const std::vector<uint8_t> record = RecordWithStory(0, 0, {1, 0, 0, 0, 0, 0, 0}, {1, 2, 4, 3, 5});
            ASSERT_EQ(driver.Stats().WriteStats(227, driver.PlayerId(), record.data(), 152, false), 1);
        }
        auto* m = driver.Start<CrostellProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("100"));
        m->SetBetAndLines(5, 20);
        m->SetWindow(CrostellProbe::Window{{{4, 8, 7, 3, 6}, {7, 6, 4, 8, 3}, {3, 7, 8, 6, 4}}});
        m->SetStalk(10);
        m->ReelsStopped();
        ASSERT_EQ(m->Phase(), PhaseBonusGameTriggered);
        VarnixBinkVideo* movie = m->GetBookMovie(c.keyChapterDone ? 1 : 0);
        if (c.frames > 0) {
            ASSERT_NE(movie, nullptr);
            EXPECT_EQ(m->GetBook().GetBinkVideo(), movie) << "the book shows the movie of its story";
            EXPECT_FALSE(movie->IsPlaying()) << "still, until the book has faded in";
        }
        const int32_t caption = c.keyChapterDone ? S::StoryContinues : S::StoryBegins;
        uint32_t openedAt = 0, captionAt = 0;
        for (int frame = 0; frame < 2000 && m->GetBonusState() != caption; ++frame) {
            m->UpdateTriggered();
            if (openedAt == 0 && m->GetBonusState() == S::StoryBookOpening) {
                openedAt = timeGetTime();
                if (c.frames > 0) {
            EXPECT_TRUE(movie->IsPlaying()) << "the book's movie plays as the book opens";
        }
            }
            if (m->GetBonusState() == caption) captionAt = timeGetTime();
            Platform::AdvanceTestClock(10);
        }
        ASSERT_NE(openedAt, 0u);
        ASSERT_NE(captionAt, 0u);
        EXPECT_EQ(CountSound(*m, "Bonus/VizezOpenBook.ogg"), 1);
        // 25 frames a second: the caption waits for the movie to play to its end (its last frame or
        // its stop), and no longer.
        const uint32_t movieMs = c.frames > 0 ? static_cast<uint32_t>(c.frames * 40) : 0;
        EXPECT_GE(captionAt - openedAt + 120, movieMs);
        EXPECT_LE(captionAt - openedAt, movieMs + 60);
        if (c.frames > 0) {
            EXPECT_GE(movie->GetCurrentFrame(), c.frames - 2);
        }
        driver.Leave();
    }
    Platform::SetMovieDecoderFactory(nullptr);
}

// The pick'em music and the key chapter's ambience come in and go out over a second.
TEST(VideoSlotCrostellPresentationTest, TheChaptersMusicFadesInAndOut) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    VarnixSample* music = m->GetOwnSample("Bonus/VizezPickemMusic.ogg");
    VarnixSample* ambience = m->GetOwnSample("Bonus/DoorBonus/VizezDoorBonusAmb.ogg");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(ambience, nullptr);
    // The dining room: the music alone.
    m->SetPhase(PhaseBonusGame);
    m->SetRoom(T::RoomDiningRoom);
    EXPECT_FALSE(music->IsFadingIn());
    m->StartBonusGame();
    EXPECT_TRUE(music->IsFadingIn());
    EXPECT_FALSE(ambience->IsFadingIn());
    EXPECT_FALSE(music->IsFadingOut()) << "not stopped at once";
    m->SetBonusState(S::RoomFinished);
    m->SettleRoom();
    EXPECT_TRUE(music->IsFadingOut());
    EXPECT_FALSE(ambience->IsFadingOut());
    // The key chapter: the door's ambience with it.
    m->SetRoom(T::RoomKeys);
    m->StartBonusGame();
    EXPECT_TRUE(ambience->IsFadingIn());
    EXPECT_FALSE(ambience->IsFadingOut());
    m->SetBonusState(S::RoomFinished);
    m->SettleRoom();
    EXPECT_TRUE(ambience->IsFadingOut());
}

// A pick's hidden side fades in from 0 to 1 over its room's time: the half-way alpha about one half.
TEST(VideoSlotCrostellPresentationTest, WhatAPickHidesFadesIn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetPhase(PhaseBonusGame);
    PointAt(1.0f, 1.0f);
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> pick;
        std::function<float()> alpha;
        uint32_t fadeMs;
    };
    const std::vector<int32_t> keys = {2, -1, 3, 4, 5, 7, 9, 10, 12, 2, 3, 4, 5, 7, 9, 10, 12, 2, 3, 4, 5, 7, 9, 10, 12};
    std::vector<int32_t> boxes(20, 9);
    boxes[0] = T::GoldenEggContent;
    // The room on show, set up afresh.
    auto open = [&](int32_t room) {
        m->SetRoom(room);
        m->StartBonusGame();
    };
    const Case cases[] = {
        {"key", [&] {
             open(T::RoomKeys);
             m->SetKeyValues(keys);
         }, [&] { m->PickKey(0); },
         [&] { return m->GetKeyValueImage(0).GetAlpha(); }, S::RevealFadeMs},
        {"dining prize", [&] { open(T::RoomDiningRoom); },
         [&] {
             m->SetDining({1, 1, 0}, {40, 80, 0});
             m->PickDiningObject(0);
         },
         [&] { return m->GetDiningValueImage(0).GetAlpha(); }, S::RevealFadeMs},
        {"bedroom prize", [&] {
             open(T::RoomBedroom);
             m->SetPlaces({0, 80, 120, 160, 240, 300});
         },
         [&] {
             m->Click(10, 10);
             m->SearchPlace(1);
         },
         [&] { return m->GetPlaceValueImage(1).GetAlpha(); }, S::RevealFadeMs},
        {"the goose", [&] {
             open(T::RoomBedroom);
             m->SetPlaces({0, 80, 120, 160, 240, 300});
         },
         [&] {
             m->Click(10, 10);
             m->SearchPlace(0);
         },
         [&] { return m->GetPlaceValueImage(0).GetAlpha(); }, S::GooseFadeMs},
        {"kitchen item", [&] {
             open(T::RoomKitchen);
             m->SetBoxes(boxes);
         },
         [&] {
             m->SetBonusState(S::KitchenSearching);
             m->OpenBox(3);
         },
         [&] { return m->GetItemImage(3).GetAlpha(); }, S::BoxItemFadeMs},
        {"golden egg's marker", [&] {
             open(T::RoomKitchen);
             m->SetBoxes(boxes);
         },
         [&] {
             m->SetBonusState(S::KitchenSearching);
             m->OpenBox(0);
         },
         [&] { return m->GetKitchenMarker().GetAlpha(); }, S::RevealFadeMs},
        {"egg", [&] {
             open(T::RoomGooseRoom);
             m->SetEggs(9, std::vector<int32_t>(10, 60));
         },
         [&] { m->PickEgg(2); }, [&] { return m->GetEggValueImage(2).GetAlpha(); }, S::EggFadeMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        RoomFrame(*m, 10);
        EXPECT_EQ(c.alpha(), 0.0f) << "out of sight until picked";
        c.pick();
        RoomFrame(*m, 0);
        EXPECT_LT(c.alpha(), 0.1f);
        RoomFrame(*m, c.fadeMs / 2);
        EXPECT_GT(c.alpha(), 0.35f);
        EXPECT_LT(c.alpha(), 0.65f);
        RoomFrame(*m, c.fadeMs / 2 + 1);
        EXPECT_EQ(c.alpha(), 1.0f);
    }
    // A picked dining object dims to 0.65 as its prize shows.
    m->SetRoom(T::RoomDiningRoom);
    m->StartBonusGame();
    m->SetDining({1, 1, 0}, {40, 80, 0});
    EXPECT_EQ(m->GetDiningImage(1).GetAlpha(), 1.0f);
    m->PickDiningObject(1);
    RoomFrame(*m, S::RevealFadeMs + 1);
    EXPECT_FLOAT_EQ(m->GetDiningImage(1).GetAlpha(), S::PickedObjectAlpha);
    EXPECT_EQ(m->GetDiningImage(0).GetAlpha(), 1.0f);
    // A collect shows every prize left; nothing picked stays dimmed but the picks.
    m->PickDiningObject(2);
    RoomFrame(*m, S::RevealFadeMs + 1);
    for (int object = 0; object < T::DiningObjectCount; ++object)
        EXPECT_EQ(m->GetDiningValueImage(object).GetAlpha(), 1.0f) << object;
    // The bedroom's directions fade away at the click.
    m->SetRoom(T::RoomBedroom);
    m->StartBonusGame();
    EXPECT_EQ(m->GetDirectionsCaption().GetAlpha(), 1.0f);
    m->Click(10, 10);
    RoomFrame(*m, S::RevealFadeMs + 1);
    EXPECT_EQ(m->GetDirectionsCaption().GetAlpha(), 0.0f);
}

// Only a doubled prize brings up the marker, pulsing over that key.
TEST(VideoSlotCrostellPresentationTest, TheDoubledKeyPulsesTheMarker) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetPhase(PhaseBonusGame);
    m->SetRoom(T::RoomKeys);
    m->StartBonusGame();
    m->SetKeyValues({4, -1, 3, 2, 2, 3, 5, 7, 9, 10, 12, 3, 4, 5, 5, 7, 7, 9, 9, 10, 10, 12, 12, 4, 2});
    m->PickKey(0);
    EXPECT_FALSE(m->GetKeyMarker().IsAlphaPulsing()) << "a plain prize";
    EXPECT_EQ(m->GetKeyMarker().GetAlpha(), 0.0f);
    m->PickKey(1); // the star
    EXPECT_FALSE(m->GetKeyMarker().IsAlphaPulsing()) << "the star itself doubles nothing";
    m->PickKey(2); // 3, doubled
    EXPECT_TRUE(m->GetKeyMarker().IsAlphaPulsing());
    EXPECT_FLOAT_EQ(m->GetKeyMarker().x, (T::KeyRects[2][0] + 41.0f) / 1024.0f);
    EXPECT_FLOAT_EQ(m->GetKeyMarker().y, (T::KeyRects[2][1] + 21.0f) / 768.0f);
    // It goes on pulsing: bright at the start, dark after the leg and the hold.
    RoomFrame(*m, 0);
    EXPECT_GT(m->GetKeyMarker().GetAlpha(), 0.9f);
    RoomFrame(*m, 400 + 750 + 150);
    EXPECT_LT(m->GetKeyMarker().GetAlpha(), 0.9f);
    EXPECT_TRUE(m->GetKeyMarker().IsAlphaPulsing());
}

// The pointer lights a pick and sounds once as it enters; leaving and coming back sounds again.
TEST(VideoSlotCrostellPresentationTest, ThePointerLightsAPickAndSoundsOncePerEntry) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetPhase(PhaseBonusGame);
    const std::string sound = "Bonus/VizezMouseOver.ogg";
    struct Case {
        const char* name;
        int32_t room;
        int32_t state;
        float onX, onY;   // over pick 0
        float nextX, nextY; // over pick 1
    };
    const Case cases[] = {
        {"keys", T::RoomKeys, S::KeysPicking, 319 + 41, 274 + 21, 319 + 41, 331 + 21},
        {"kitchen boxes", T::RoomKitchen, S::KitchenSearching, 348 + 40, 137 + 46, 439 + 40, 137 + 46},
        {"eggs", T::RoomGooseRoom, S::GooseChoosing, 54 + 98, 183.5f + 96, 316 + 98, 119.5f + 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetRoom(c.room);
        m->StartBonusGame();
        m->SetBonusState(c.state);
        PointAt(5.0f, 760.0f);
        RoomFrame(*m, 10);
        const int before = CountSound(*m, sound);
        PointAt(c.onX, c.onY);
        RoomFrame(*m, 10);
        RoomFrame(*m, 10);
        PointAt(c.onX + 3.0f, c.onY + 2.0f);
        RoomFrame(*m, 10);
        EXPECT_EQ(m->GetHoveredTarget(), 0);
        EXPECT_EQ(CountSound(*m, sound), before + 1) << "once while it stays on the pick";
        PointAt(c.nextX, c.nextY);
        RoomFrame(*m, 10);
        EXPECT_EQ(m->GetHoveredTarget(), 1);
        EXPECT_EQ(CountSound(*m, sound), before + 2);
        PointAt(c.onX, c.onY);
        RoomFrame(*m, 10);
        EXPECT_EQ(CountSound(*m, sound), before + 3) << "back on the first";
        PointAt(5.0f, 760.0f);
        RoomFrame(*m, 10);
        EXPECT_EQ(m->GetHoveredTarget(), -1);
    }
    // The keys show it: lit under the pointer, at rest again after.
    m->SetRoom(T::RoomKeys);
    m->StartBonusGame();
    PointAt(319 + 41, 274 + 21);
    RoomFrame(*m, 10);
    EXPECT_EQ(m->GetKeyImage(0).GetTextureName(), S::Gfx("DoorBonus/KeyMO.png"));
    PointAt(5.0f, 760.0f);
    RoomFrame(*m, 10);
    EXPECT_EQ(m->GetKeyImage(0).GetTextureName(), S::Gfx("DoorBonus/Key.png"));
}

// An egg under the pointer grows by a tenth; the one it leaves shrinks back; a picked egg is at 1.
TEST(VideoSlotCrostellPresentationTest, TheEggUnderThePointerGrows) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetPhase(PhaseBonusGame);
    m->SetRoom(T::RoomGooseRoom);
    m->StartBonusGame();
    auto centre = [](int egg, float& x, float& y) {
        x = T::EggRects[egg][0] + 98.0f;
        y = T::EggRects[egg][1] + 96.0f;
    };
    float x = 0, y = 0;
    centre(3, x, y);
    PointAt(x, y);
    RoomFrame(*m, 10);
    EXPECT_FLOAT_EQ(m->GetEggImage(3).GetScale(), 1.1f);
    RoomFrame(*m, 10);
    EXPECT_FLOAT_EQ(m->GetEggImage(3).GetScale(), 1.1f) << "grown once";
    centre(7, x, y);
    PointAt(x, y);
    RoomFrame(*m, 10);
    EXPECT_FLOAT_EQ(m->GetEggImage(3).GetScale(), 1.0f);
    EXPECT_FLOAT_EQ(m->GetEggImage(7).GetScale(), 1.1f);
    m->Click(x, y);
    EXPECT_EQ(m->GetBonusState(), S::GooseEggOpening);
    EXPECT_FLOAT_EQ(m->GetEggImage(7).GetScale(), 1.0f) << "the picked egg back at its size";
    PointAt(1.0f, 760.0f);
    RoomFrame(*m, 10);
    for (int egg = 0; egg < T::EggCount; ++egg)
        EXPECT_FLOAT_EQ(m->GetEggImage(egg).GetScale(), 1.0f) << egg;
}

// Texts: a matched pair of keys in red; the chart in its blue until a food is complete, then the others
// black; grey digits for what is not won, bright ones for what is.
TEST(VideoSlotCrostellPresentationTest, TextsTakeTheirColoursAndFonts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetPhase(PhaseBonusGame);
    const VarnixColour red(1.0f, 0.0f, 0.0f, 1.0f);
    const VarnixColour chart(35.0f / 255.0f, 120.0f / 255.0f, 173.0f / 255.0f, 1.0f);
    // Keys 0 and 3 match.
    m->SetRoom(T::RoomKeys);
    m->StartBonusGame();
    m->SetKeyValues({4, 2, 3, 4, 5, 7, 9, 10, 12, -1, 2, 3, 5, 7, 9, 10, 12, 2, 3, 4, 5, 7, 9, 10, 12});
    for (int key : {0, 1, 2, 3})
        m->PickKey(key);
    ASSERT_EQ(m->GetBonusState(), S::RoomFinished);
    for (int key = 0; key < 5; ++key)
        EXPECT_TRUE(SameColour(m->GetKeyText(key)->GetTextColour(), key == 0 || key == 3 ? red : VarnixColour::White()))
            << key;
    // The kitchen: Pickles (9) completed; Ham (0) seen twice.
    m->SetRoom(T::RoomKitchen);
    m->StartBonusGame();
    std::vector<int32_t> boxes = {0, 0, 9, 9, 9, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, T::GoldenEggContent};
    m->SetBoxes(boxes);
    for (int food = 0; food < T::FoodCount; ++food)
        EXPECT_TRUE(SameColour(m->GetChartText(food)->GetTextColour(), chart)) << food;
    EXPECT_EQ(m->GetChartText(0)->GetText(), std::to_string(60 * 20));
    m->SetBonusState(S::KitchenSearching);
    for (int box : {0, 1, 2, 3, 4})
        m->OpenBox(box);
    ASSERT_EQ(m->GetBonusState(), S::RoomFinished);
    for (int food = 0; food < T::FoodCount; ++food)
        EXPECT_TRUE(SameColour(m->GetChartText(food)->GetTextColour(), food == 9 ? chart : VarnixColour::Black()))
            << food;
    // The dining room: prizes in grey, the picked one bright.
    m->SetRoom(T::RoomDiningRoom);
    m->StartBonusGame();
    m->SetDining({1, 1, 0}, {40, 80, 0});
    const VarnixBitmapFont* grey = m->GetDiningText(1)->GetFont();
    m->PickDiningObject(0);
    EXPECT_NE(m->GetDiningText(0)->GetFont(), grey);
    EXPECT_EQ(m->GetDiningText(1)->GetFont(), grey);
    // The eggs: a white pick shows the rest in grey, a golden one all bright.
    for (const bool golden : {false, true}) {
        SCOPED_TRACE(golden ? "golden" : "white");
        m->SetRoom(T::RoomGooseRoom);
        m->StartBonusGame();
        m->SetEggs(golden ? 4 : 9, std::vector<int32_t>(10, 60));
        const VarnixBitmapFont* eggGrey = m->GetEggText(0)->GetFont();
        m->PickEgg(4);
        EXPECT_NE(m->GetEggText(4)->GetFont(), eggGrey);
        m->AgeEggs(S::EggOpenIdleMs);
        m->StepEggs(timeGetTime());
        ASSERT_EQ(m->GetBonusState(), golden ? S::GooseGoldenEgg : S::GooseWhiteEgg);
        EXPECT_EQ(m->GetEggText(0)->GetFont() == eggGrey, !golden);
        EXPECT_EQ(m->GetEggText(4)->GetFont() == eggGrey, false);
    }
}

// The golden-goose room's steps wait for its movies and fades to be over, then for their own time.
TEST(VideoSlotCrostellPresentationTest, TheEggsWaitForTheirMoviesToGoIdle) {
    struct Case {
        const char* name;
        int frames; // of the egg movies; 0: none opens
    };
    for (const Case& c : {Case{"no movies", 0}, Case{"60 frames", 60}}) {
        SCOPED_TRACE(c.name);
        ScriptMovies(c.frames);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<CrostellProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 20);
        m->SetPhase(PhaseBonusGame);
        m->SetRoom(T::RoomGooseRoom);
        m->StartBonusGame();
        m->SetEggs(9, std::vector<int32_t>(10, 60));
        PointAt(1.0f, 760.0f);
        m->PickEgg(2);
        if (c.frames > 0) {
            EXPECT_TRUE(m->GetWhiteEggMovie(2)->IsPlaying());
        }
        const uint32_t pickedAt = timeGetTime();
        uint32_t revealedAt = 0, nextRoundAt = 0;
        for (int frame = 0; frame < 1000 && m->GetBonusState() != S::GooseChoosing; ++frame) {
            RoomFrame(*m, 10);
            if (!revealedAt && m->GetBonusState() == S::GooseWhiteEgg) {
                revealedAt = timeGetTime();
                if (c.frames > 0) {
            EXPECT_TRUE(m->GetGoldenEggMovie()->IsPlaying()) << "the golden egg shows itself";
        }
            }
            if (m->GetBonusState() == S::GooseChoosing) nextRoundAt = timeGetTime();
        }
        ASSERT_NE(revealedAt, 0u);
        ASSERT_NE(nextRoundAt, 0u);
        // Busy for the longer of the prize's fade (1000 ms) and the movie (60 frames at 25 a second),
        // then idle for 501 ms; the reveal the same, then idle for 1001 ms.
        const uint32_t busyMs = std::max<uint32_t>(S::EggFadeMs, c.frames > 0 ? (c.frames - 1) * 40 : 0);
        // (The last busy frame is up to one 10 ms frame before the end.)
        EXPECT_GE(revealedAt - pickedAt, busyMs + S::EggOpenIdleMs - 10);
        EXPECT_LE(revealedAt - pickedAt, busyMs + S::EggOpenIdleMs + 60);
        EXPECT_GE(nextRoundAt - revealedAt, busyMs + S::EggRevealIdleMs - 10);
        EXPECT_LE(nextRoundAt - revealedAt, busyMs + S::EggRevealIdleMs + 60);
        EXPECT_EQ(m->BonusTotal(), 60);
        driver.Leave();
    }
    Platform::SetMovieDecoderFactory(nullptr);
}

} // namespace
