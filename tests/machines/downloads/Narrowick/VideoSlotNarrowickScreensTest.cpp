// The Narrowick feature screens as they play out: the toy factory drawn into the recording draw
// manager, its elf workers dozing off and waking on their own clocks, and the movies that time the
// gifts and the factory's builds (a movie that is missing or cannot open never holds a step up).
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/ScriptedMovieDecoder.h"
#include "tests/machines/downloads/Narrowick/NarrowickProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace NarrowickTesting;

namespace {

using NW = VideoSlotNarrowick;
constexpr int ScreenBet = 5;
constexpr int ScreenTotalBet = ScreenBet * 20;
const std::string Gfx = "Downloads09/Narrowick/Gfx/";

// Every movie the machine opens plays `frames` frames at 25 a second (or fails to open).
class ScriptedMovies {
public:
    ScriptedMovies(int frames, bool opens) {
        Platform::SetMovieDecoderFactory([frames, opens] { return std::make_unique<ScriptedMovieDecoder>(frames, 64, 48, opens); });
    }
    ~ScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

// The factory of three bonus symbols, its feature textures known to the draw manager.
class FactoryScreen {
public:
    FactoryScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<NarrowickProbe>();
        EXPECT_TRUE(driver_.Load());
        for (const std::string& name : NW::FeatureTextureNames())
            driver_.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
        m_->SetBetAndLines(ScreenBet, 20);
        constexpr int B = T::SymbolBonus, Ki = T::SymbolKing, Qu = T::SymbolQueen;
        m_->SetWindow({{{B, Ki, B, Qu, B}, {Ki, Qu, Ki, Qu, Ki}, {Qu, Ki, Qu, Ki, Qu}}});
        m_->OpenBonus();
        m_->PointAway();
    }
    NarrowickProbe& M() { return *m_; }
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& name) { return driver_.Draw().CountQuads(Gfx + name); }
    int Order(const std::string& name) {
        const auto& quads = driver_.Draw().GetQuads();
        for (size_t i = 0; i < quads.size(); ++i)
            if (quads[i].textureName == Gfx + name) return static_cast<int>(i);
        return -1;
    }
    // The screen's clock moved on a frame at a time, the screen updated each frame.
    void Run(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 16) {
            m_->Age(16);
            m_->UpdateFactory();
        }
    }

private:
    HeadlessMachineDriver driver_;
    NarrowickProbe* m_ = nullptr;
};

} // namespace

// Waiting for the chute: the plate, the three elf workers idle (workers 1 and 2 the first idle picture,
// worker 3 the second), the overlay over them, the instructions and the pulsing chute button on top;
// no bear before it drops and no result before the end.
TEST(VideoSlotNarrowickScreensTest, TheFactoryWaitsWithItsElvesIdleAndTheChuteButtonPulsing) {
    FactoryScreen screen;
    EXPECT_EQ(screen.M().GetChuteButton().GetAlpha(), 0.0f) << "the button's pulse starts dark";
    screen.Run(520);
    EXPECT_TRUE(screen.M().GetChuteButton().IsAlphaPulsing());
    EXPECT_GT(screen.M().GetChuteButton().GetAlpha(), 0.9f);
    screen.Frame();
    EXPECT_EQ(screen.Count("Bonus2/Bonusplate.jpg"), 1);
    EXPECT_EQ(screen.Count("Bonus2/Animation/Elf1_Idle.png"), 2);
    EXPECT_EQ(screen.Count("Bonus2/Animation/Elf2_Idle.png"), 1);
    EXPECT_EQ(screen.Count("Bonus2/Overlay.png"), 1);
    EXPECT_EQ(screen.Count("Bonus2/Instructions.png"), 1);
    EXPECT_EQ(screen.Count("Bonus2/ChuteActivate.jpg"), 1);
    EXPECT_EQ(screen.Count("Bonus2/Teddy_Stage1.png"), 0) << "no bear yet";
    EXPECT_EQ(screen.Count("Bonus2/BonusEnd.png"), 0);
    EXPECT_LT(screen.Order("Bonus2/Bonusplate.jpg"), screen.Order("Bonus2/Animation/Elf1_Idle.png"));
    EXPECT_LT(screen.Order("Bonus2/Animation/Elf2_Idle.png"), screen.Order("Bonus2/Overlay.png"));
    EXPECT_LT(screen.Order("Bonus2/Overlay.png"), screen.Order("Bonus2/ChuteActivate.jpg"));
}

// A bear that no elf works on: each elf it passes dozes off (its sleep sign pulsing between 0.35 and
// 1), the bear rides on and is carried away, and the result shows one total bet. A dozing elf wakes by
// itself once its sleep length (3000 + 1500 x draw % 6 ms) has passed.
TEST(VideoSlotNarrowickScreensTest, ElvesWithNothingToBuildDozeOffAndWakeByThemselves) {
    FactoryScreen screen;
    NarrowickProbe& m = screen.M();
    for (int b = 0; b < 3; ++b)
        m.SetBear(b, {false, false, false}, {ScreenTotalBet, ScreenTotalBet, 1});
    m.PointAtChute();
    m.ReleaseOnFactory();
    ASSERT_EQ(m.GetFeatureState(), NW::FactoryDropping);
    // The bear reaches station 1 and the first elf dozes off (no movie: at once).
    for (int i = 0; i < 400 && m.GetElf(0).state != NW::ElfAsleep; ++i)
        screen.Run(16);
    ASSERT_EQ(m.GetElf(0).state, NW::ElfAsleep);
    const int32_t length = m.GetElf(0).sleepLength;
    EXPECT_GE(length, 3000);
    EXPECT_LE(length, 10500);
    EXPECT_EQ((length - 3000) % 1500, 0);
    EXPECT_TRUE(m.GetElf(0).sleep.IsAlphaPulsing());
    screen.Run(300);
    screen.Frame();
    EXPECT_EQ(screen.Count("Bonus2/Sleep.png"), 1);
    EXPECT_GE(m.GetElf(0).sleep.GetAlpha(), 0.35f);
    EXPECT_EQ(m.GetFactoryCredits(), 0);
    // Past its sleep length it is awake again (waking, then idle without the wake movie).
    screen.Run(static_cast<uint32_t>(length) + 100);
    EXPECT_NE(m.GetElf(0).state, NW::ElfAsleep);
    screen.Frame();
    EXPECT_EQ(screen.Count("Bonus2/Teddy_Stage1.png"), 0) << "the bear was carried away";
}

// The gift opens on its prize when the gift-open movie reaches frame 40 (1600 ms at 25 frames a
// second, give or take the frames the movie counts on its own clock), not before; a movie that does
// not open reveals at once.
TEST(VideoSlotNarrowickScreensTest, AGiftRevealsItsPrizeAtTheOpeningMoviesFortiethFrame) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        ScriptedMovies movies(60, opens);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<NarrowickProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetGiftOpenMovie()->IsOpen(), opens);
        m->SetBetAndLines(ScreenBet, 20);
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(3);
        m->LoadFreeSpinReelStrips();
        m->ShowStops(FreeQuietStops);
        m->SetMode(NW::ModeGifts);
        m->OpenInGameBonus();
        m->SetGiftPrize(0, 1, T::GiftCredits, 200);
        m->SetGiftPrize(1, 1, T::GiftCredits, 300);
        for (int reel : {0, 1}) {
            m->PointAtCell(reel, 1);
            m->ReleaseOnReels();
        }
        ASSERT_EQ(m->GetFeatureState(), NW::GiftAppearing);
        // The gifts appear (60 frames, 2400 ms), then the first one opens.
        uint32_t elapsed = 0;
        while (m->GetFeatureState() == NW::GiftAppearing && elapsed < 5000) {
            m->Age(16);
            elapsed += 16;
            m->UpdateInGame();
        }
        ASSERT_EQ(m->GetFeatureState(), NW::GiftOpening);
        if (opens) {
            EXPECT_GE(elapsed, 2300u);
        }
        elapsed = 0;
        while (m->GetGiftCell(0, 1).prize.GetAlpha() < 1.0f && elapsed < 5000) {
            m->Age(16);
            elapsed += 16;
            m->UpdateInGame();
        }
        EXPECT_EQ(m->GetGiftCell(0, 1).prize.GetAlpha(), 1.0f);
        if (opens) {
            EXPECT_GE(elapsed, 1450u);
            EXPECT_LE(elapsed, 1700u);
        } else {
            EXPECT_LE(elapsed, 16u);
        }
        EXPECT_EQ(m->GetInGameBonusTotal(), 0) << "paid once the prize has grown";
        for (int i = 0; i < 2000 && m->GetFeatureState() != NW::FeatureIdle; ++i) {
            m->Age(16);
            m->UpdateInGame();
        }
        EXPECT_EQ(m->GetFeatureState(), NW::FeatureIdle);
        EXPECT_EQ(m->GetInGameBonusTotal(), 500);
    }
}

// An elf that builds: the bear takes its new look when the build movie reaches frame 26, the value
// leaves the bear when the dust reaches frame 90 and reaches the credits only when its token has flown
// to the display and faded.
TEST(VideoSlotNarrowickScreensTest, ABuildIsTimedByTheElfsMovieAndTheDustAndPaidWhenItsTokenArrives) {
    ScriptedMovies movies(100, true);
    FactoryScreen screen;
    NarrowickProbe& m = screen.M();
    ASSERT_TRUE(m.GetBuildDustMovie()->IsOpen());
    m.SetBear(0, {true, false, false}, {3 * ScreenTotalBet, ScreenTotalBet, 1});
    m.SetBear(1, {false, false, false}, {ScreenTotalBet, ScreenTotalBet, 1});
    m.SetBear(2, {false, false, false}, {ScreenTotalBet, ScreenTotalBet, 1});
    m.PointAtChute();
    m.ReleaseOnFactory();
    uint32_t t = 0, building = 0, staged = 0, released = 0, paid = 0;
    while (t < 30000 && paid == 0) {
        screen.Run(16);
        t += 16;
        if (!building && m.GetFeatureState() == NW::FactoryBuilding) building = t;
        if (!staged && m.GetBears()[0].stage == 3) staged = t;
        if (!released && !m.GetTokens().empty()) released = t;
        if (!paid && m.GetFactoryCredits() > 0) paid = t;
    }
    ASSERT_GT(building, 0u);
    ASSERT_GT(staged, 0u);
    ASSERT_GT(released, 0u);
    ASSERT_GT(paid, 0u);
    // The chute drop (100 frames, 4 s) comes first, then the ride to station 1 is none at all.
    EXPECT_GE(building, 4000u);
    EXPECT_GE(staged - building, 950u) << "frame 26 of the build";
    EXPECT_GE(released - staged, 3400u) << "frame 90 of the dust";
    EXPECT_GE(paid - released, 650u + 250u) << "the token's flight and fade";
    EXPECT_EQ(m.GetFactoryCredits(), 3 * ScreenTotalBet);
    EXPECT_TRUE(m.GetBears()[0].texture.IsCrossFading() || m.GetBears()[0].texture.GetTextureName() == Gfx + "Bonus2/Teddy_Head.png");
}

// The Elf Party's doors play the party movie: a party door opens on it and keeps it looping while its
// figures come out; the empty door plays the party-over movie in the door before the party ends. With
// the movies the party's end waits for them; without (the movie cannot open) it ends at once.
TEST(VideoSlotNarrowickScreensTest, TheEmptyDoorShowsThePartyOverMovieBeforeThePartyEnds) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        ScriptedMovies movies(100, opens);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<NarrowickProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(ScreenBet, 20);
        m->ShowStops(ThreeScatterStops);
        ASSERT_TRUE(m->CheckInGameBonusTrigger());
        m->OpenInGameBonus();
        // The first door (always a party) and its figures, then the redeal.
        ASSERT_TRUE(m->ClickWhatWaits());
        ASSERT_EQ(m->GetFeatureState(), NW::PartyDoor);
        if (opens) {
            EXPECT_TRUE(m->GetPartyMovie()->IsPlaying());
        }
        for (int i = 0; i < 2000 && m->GetFeatureState() != NW::PartyChoosing; ++i) {
            m->Age(16);
            m->UpdateInGame();
        }
        ASSERT_EQ(m->GetFeatureState(), NW::PartyChoosing);
        // The empty door of the two left.
        int emptyReel = -1, emptyRow = -1;
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                const NW::NarrowickPartyCell& cell = m->GetPartyCell(reel, row);
                if (cell.door && !cell.opened && cell.kind == 0) emptyReel = reel, emptyRow = row;
            }
        ASSERT_GE(emptyReel, 0);
        m->PointAtCell(emptyReel, emptyRow);
        m->ReleaseOnReels();
        ASSERT_EQ(m->GetFeatureState(), NW::PartyEmptyDoor);
        bool partyOverShown = false;
        uint32_t elapsed = 0;
        while (m->GetFeatureState() == NW::PartyEmptyDoor && elapsed < 20000) {
            m->Age(16);
            elapsed += 16;
            m->UpdateInGame();
            const NW::NarrowickPartyCell& cell = m->GetPartyCell(emptyReel, emptyRow);
            if (cell.ending && cell.doorTexture.GetBinkVideo() == m->GetPartyEndMovie()) partyOverShown = true;
        }
        EXPECT_EQ(m->GetFeatureState(), NW::FeatureIdle);
        if (opens) {
            EXPECT_TRUE(partyOverShown);
            // The loop once (frames 19 to 80), the party-over movie (100 frames) and the closing.
            EXPECT_GE(elapsed, 4000u + 2400u);
        } else {
            EXPECT_LE(elapsed, 16u * 4);
        }
        EXPECT_EQ(m->GetPartyCell(emptyReel, emptyRow).doorTexture.GetTextureName(),
                  Gfx + "ScatterInGame/ScatterNone.jpg")
            << "the door closed again";
    }
}

// The free-spins banner fades in over 750 ms once the trigger's time has passed and out over 750 ms
// after the player's click.
TEST(VideoSlotNarrowickScreensTest, TheFreeSpinsBannerFadesInAndOutOverThreeQuartersOfASecond) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->QueueStops(ThreeFreeSpinStops);
    m->QueueStops(FreeQuietStops, 20);
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 2000 && m->GetFeatureState() != NW::FreeSpinsBanner; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureState(), NW::FreeSpinsBanner);
    EXPECT_LT(m->GetBanner().GetAlpha(), 0.1f);
    driver.Frame(23); // 368 ms
    EXPECT_GT(m->GetBanner().GetAlpha(), 0.3f);
    EXPECT_LT(m->GetBanner().GetAlpha(), 0.7f);
    driver.Frame(30);
    EXPECT_EQ(m->GetBanner().GetAlpha(), 1.0f);
    m->ReleaseOnBanner();
    EXPECT_NE(m->GetFeatureState(), NW::FreeSpinsBanner);
    driver.Frame(23);
    EXPECT_GT(m->GetBanner().GetAlpha(), 0.3f);
    EXPECT_LT(m->GetBanner().GetAlpha(), 0.7f);
    driver.Frame(30);
    EXPECT_EQ(m->GetBanner().GetAlpha(), 0.0f);
}

// With the feature movies playing (60 frames: shorter than the party door's closing frame 80) or failing
// to open, the features from a paid spin play out by hand to the same money: the factory's win as drawn when it opened (the elves' draws while it runs change
// nothing paid) and the Elf Party's figures.
TEST(VideoSlotNarrowickScreensTest, FeaturesPlayedWithTheirMoviesPayAsDrawn) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        ScriptedMovies movies(60, opens);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<NarrowickProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        int64_t before = m->GetCredits();
        m->QueueStops(FourBonusStops);
        ASSERT_TRUE(driver.MaxBet());
        for (int i = 0; i < 5000 && m->GetFeatureState() != NW::FactoryWaitChute; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetFeatureState(), NW::FactoryWaitChute);
        const int64_t factory = m->FactoryWinAsDrawn();
        ASSERT_TRUE(PlayByHand(driver, *m));
        // Logo x3 on line 1: 12 a credit.
        EXPECT_EQ(m->GetCredits(), before - ScreenTotalBet + 12 * ScreenBet + factory);

        before = m->GetCredits();
        m->QueueStops(ThreeScatterStops);
        ASSERT_TRUE(driver.MaxBet());
        for (int i = 0; i < 5000 && m->GetFeatureState() != NW::PartyChoosing; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetFeatureState(), NW::PartyChoosing);
        ASSERT_TRUE(PlayByHand(driver, *m, 20000)) << m->GetFeatureState();
        int figures = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                const NW::NarrowickPartyCell& cell = m->GetPartyCell(reel, row);
                if (cell.opened && cell.kind == 1) figures += static_cast<int>(cell.figures.size());
            }
        EXPECT_GT(figures, 0);
        EXPECT_EQ(m->GetCredits(), before - ScreenTotalBet + static_cast<int64_t>(figures) * ScreenTotalBet);
    }
}

// After the gifts, until the next spin, the opened gifts' prizes stay over the reels: a spin prize on
// its "FreeSpins.jpg" picture with its number, credits as their number.
TEST(VideoSlotNarrowickScreensTest, OpenedGiftPrizesStayOverTheReelsUntilTheNextSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    for (const std::string& name : NW::FeatureTextureNames())
        driver.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
    m->SetBetAndLines(ScreenBet, 20);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    m->LoadFreeSpinReelStrips();
    m->ShowStops(FreeQuietStops);
    m->SetMode(NW::ModeGifts);
    m->OpenInGameBonus();
    m->SetGiftPrize(0, 1, T::GiftExtraSpins, 2);
    m->SetGiftPrize(3, 2, T::GiftCredits, 300);
    for (const auto& cell : {std::pair<int, int>{0, 1}, {3, 2}}) {
        m->PointAtCell(cell.first, cell.second);
        m->ReleaseOnReels();
    }
    for (int i = 0; i < 2000 && m->GetFeatureState() != NW::FeatureIdle; ++i) {
        m->Age(16);
        m->UpdateInGame();
    }
    ASSERT_TRUE(m->AreGiftPrizesShown());
    driver.Draw().BeginFrame();
    m->DrawReelOverlay();
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "Bonus1/FreeSpins.jpg"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "Bonus1/FreeSpin.jpg"), 0);
    EXPECT_EQ(m->GetGiftCell(3, 2).prize.GetTextArea()->GetText(), "300");
    EXPECT_EQ(m->GetGiftCell(3, 2).prize.GetAlpha(), 1.0f);
    m->StartSpinState();
    driver.Draw().BeginFrame();
    m->DrawReelOverlay();
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "Bonus1/FreeSpins.jpg"), 0);
}
