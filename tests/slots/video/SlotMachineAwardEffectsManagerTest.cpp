// The win celebration without a renderer: award levels, confetti cells, stars, the delayed coin
// shower, burst lifetimes, the amount numerals and their fonts, on the recording draw manager,
// a recording particle scene, the test sound device and the test clock.
#include "slots/video/SlotMachineAwardEffectsManager.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "support/RecordingAwardParticleScene.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Manager = SlotMachineAwardEffectsManager;
using Platform::TestSoundDevice;
using Platform::VoiceState;

// Every test starts at this clock reading except the one that moves the clock close to its wrap.
// Times in the tests are milliseconds after the award, not clock readings.
constexpr uint32_t kStart = 100000;
// Cells follow character order from ',': index 0 is the comma, 1 to 3 are '-', '.' and '/', which
// get no ink, and 4 to 13 are the digits. The digit 0 is therefore at index 4 (48 - 44).
constexpr int kGlyphWidths[14] = {37, 0, 0, 0, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73};
// The two fonts get clearly different inks, so one pixel of the rendered text tells which font
// drew it.
constexpr VarnixColour8 kRealWorldInk{220, 30, 10, 255};
constexpr VarnixColour8 kDreamWorldInk{10, 40, 230, 255};

// A sheet of the award font's layout (14 cells of 78 x 117 from ','): every glyph is a solid
// block of ink over its width, so the rendered text shows exactly where each glyph landed.
VarnixImage AwardSheet(VarnixColour8 ink) {
    VarnixImage sheet(14 * 78, 117, VarnixPixelFormat::BGRA8);
    for (int g = 0; g < 14; ++g)
        for (int y = 10; y < 107; ++y)
            for (int x = 0; x < kGlyphWidths[g]; ++x)
                sheet.SetPixel(g * 78 + x, y, ink);
    return sheet;
}

// Alpha is left out of the comparison, so callers that look for ink also check that the pixel is
// not fully transparent.
bool SameColour(VarnixColour8 a, VarnixColour8 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Sets up fakes for the clock, random numbers, log, drawing, sound and particles, then leaves it
// to each test to call Make(). That gap lets a test change the clock, the templates or the
// installed scene before the manager exists.
class AwardEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(kStart);
        SeedRandom(12345);
        Platform::SetLogSink([this](const std::string& line) { log_.push_back(line); });
        draw_ = std::make_unique<RecordingDrawManager>();
        draw_->AddImageFile(Manager::RealWorldFontImage, AwardSheet(kRealWorldInk));
        draw_->AddImageFile(Manager::DreamWorldFontImage, AwardSheet(kDreamWorldInk));
        auto device = std::make_unique<TestSoundDevice>();
        // The raw pointer is taken before ownership moves to the audio system. It is good for
        // looking up voices until StopAudio.
        device_ = device.get();
        StartAudioOn(std::move(device));
        std::filesystem::create_directories(root_.Path("Slots/Shared/Sounds"));
        // The first six characters of each sound name are cut off and the rest is used as a path
        // under the temporary root. A sound name with a prefix of another length would put its
        // file in the wrong place.
        for (const char* sound : {Manager::ConfettiSound, Manager::FireworksSound, Manager::CoinsSound,
                                  Manager::ConfettiSmallSound, Manager::ConfettiMedSound, Manager::ConfettiLargeSound})
            ASSERT_TRUE(WriteToneWav(root_.Path(std::string(sound).substr(6)), 22050, 0.05));
        // The recording scene must be installed before Make(), because a manager made without it
        // has no particle scene at all.
        journal_ = RecordingAwardParticleScene::Install();
    }

    void TearDown() override {
        // The manager goes first, while the particle scene, audio and draw manager that it uses
        // are still there.
        manager_.reset();
        RecordingAwardParticleScene::Uninstall();
        StopAudio();
        draw_->Shutdown();
        draw_.reset();
        Platform::TakeShownMessageBoxes();
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
        Platform::SetLogSink(nullptr);
        Platform::ClearTestClock();
    }

    // On a second call the new manager is built before the old one is destroyed. A test that wants
    // one manager at a time must reset manager_ itself first.
    Manager& Make() {
        manager_ = std::make_unique<Manager>(nullptr);
        return *manager_;
    }
    // Needs a living manager that was made while the recording scene was installed.
    RecordingAwardParticleScene& Scene() { return *journal_->current; }

    // Moves the clock on and runs one frame of the manager.
    void Advance(uint32_t ms) {
        // The clock moves before the update, so the manager sees the new time. However large the
        // step, it is a single update, which matters where one update marks something and the next
        // one acts on it.
        Platform::AdvanceTestClock(ms);
        manager_->Update(ms * 0.001f);
    }
    // Draws one frame and returns the quads the numerals left in group 101.
    std::vector<Varnix2DQuad> DrawFrame() {
        draw_->BeginFrame();
        manager_->Draw();
        std::vector<Varnix2DQuad> out;
        for (const Varnix2DQuad& q : draw_->GetQuads())
            if (q.renderQueueGroup == Manager::AmountRenderQueue) out.push_back(q);
        // Comparing with the full quad count makes any test that draws fail if a quad turns up in
        // another group.
        EXPECT_EQ(out.size(), draw_->GetQuads().size()) << "the numerals draw only in group 101";
        return out;
    }

    // Gives null both for a missing sample and for one whose stream has no voice on the device, so
    // the helpers below treat the two alike.
    const TestSoundDevice::Voice* VoiceOf(const VarnixSample* sample) const {
        return sample ? device_->FindVoice(sample->GetStream()) : nullptr;
    }
    bool IsPlaying(const VarnixSample* sample) const {
        const TestSoundDevice::Voice* v = VoiceOf(sample);
        return v && v->state == VoiceState::Playing;
    }
    std::string StreamFile(const VarnixSample* sample) const {
        const TestSoundDevice::Voice* v = VoiceOf(sample);
        if (!v) return "";
        // Keeps what follows the last slash. With no slash, npos + 1 wraps to 0 and the whole path
        // is returned.
        return v->streamPath.substr(v->streamPath.find_last_of('/') + 1);
    }
    std::vector<const RecordingAwardParticleScene::System*> Confetti() {
        std::vector<const RecordingAwardParticleScene::System*> out;
        // rfind with position 0 tests for a prefix, which is needed because each burst's system
        // name ends in its own number.
        for (const auto* s : Scene().LiveSystems())
            if (s->name.rfind(Manager::ConfettiSystemName, 0) == 0) out.push_back(s);
        return out;
    }

    TempGameRoot root_;
    std::unique_ptr<RecordingDrawManager> draw_;
    TestSoundDevice* device_ = nullptr;
    // Shared, so the record can still be read after the manager and its scene are gone.
    std::shared_ptr<RecordingAwardParticleScene::Journal> journal_;
    std::unique_ptr<Manager> manager_;
    std::vector<std::string> log_;
};

TEST_F(AwardEffectsTest, EachLevelFiresItsBurstsAndSounds) {
    const struct {
        int level;
        int confetti;
        int starsQuota; // 0: no stars
        // Level 0 also expects a file here: the confetti sample has its plain file loaded but
        // stays silent, while levels 1 to 3 each switch to their own file.
        const char* confettiFile;
        bool confettiPlays;
        bool fireworksPlay;
        bool coinShowerArmed;
    } cases[] = {
        {0, 0, 0, "CelebrationConfetti.ogg", false, false, false},
        {1, 4, 0, "CelebrationConfettiSmall.ogg", true, false, false},
        {2, 4, 300, "CelebrationConfettiMed.ogg", true, true, false},
        {3, 4, 150, "CelebrationConfettiLarge.ogg", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Manager& m = Make();
        m.ClearAwards();
        m.ShowAward(c.level, 5000, 0);

        EXPECT_EQ(static_cast<int>(Confetti().size()), c.confetti);
        const auto* stars = Scene().Find(Manager::StarsSystemName);
        if (c.starsQuota) {
            ASSERT_NE(stars, nullptr);
            EXPECT_EQ(stars->templateName, Manager::StarsTemplate);
            EXPECT_EQ(stars->quota, c.starsQuota);
        } else {
            EXPECT_EQ(stars, nullptr);
        }
        EXPECT_EQ(Scene().Find(Manager::CoinsSystemName), nullptr) << "the coins wait for their delay";
        for (const auto* s : Scene().LiveSystems()) {
            EXPECT_EQ(s->renderQueue, Manager::BurstRenderQueue) << s->name;
            EXPECT_TRUE(s->attached) << s->name;
        }
        EXPECT_EQ(m.GetBursts().size(), Scene().LiveSystems().size());
        EXPECT_GE(journal_->Count("show"), 1) << "the node is shown at every level";
        EXPECT_EQ(StreamFile(m.GetConfettiSample()), c.confettiFile);
        EXPECT_EQ(IsPlaying(m.GetConfettiSample()), c.confettiPlays);
        EXPECT_EQ(IsPlaying(m.GetFireworksSample()), c.fireworksPlay);
        EXPECT_FALSE(IsPlaying(m.GetCoinsSample()));
        EXPECT_EQ(m.IsCoinShowerArmed(), c.coinShowerArmed);
        EXPECT_EQ(m.GetAmountState(), Manager::AmountAppearing);
        // The manager goes before the journal is cleared, since its destruction adds calls of its
        // own. The next level then counts its "show" calls from nothing.
        manager_.reset();
        journal_->calls.clear();
    }
}

TEST_F(AwardEffectsTest, ConfettiBurstsTakeFourDifferentCellsOfTheGrid) {
    Manager& m = Make();
    std::set<std::string> seen;
    // With four of 15 cells in each award and an even draw, a given cell would be missed 300 times
    // with a chance of (11/15)^300, about 1 in 10^40.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        m.ClearAwards();
        m.ShowAward(1, 400, 0);
        std::vector<std::string> names, templates;
        for (const AwardBurst& b : m.GetBursts()) {
            names.push_back(b.systemName);
            templates.push_back(b.templateName);
        }
        // The numbers in the names count down from 4 to 1 whatever cells are drawn; only the
        // templates depend on the seed.
        ASSERT_EQ(names,
                  (std::vector<std::string>{"SlotAwardConfettiParticleSystem4", "SlotAwardConfettiParticleSystem3",
                                            "SlotAwardConfettiParticleSystem2", "SlotAwardConfettiParticleSystem1"}))
            << "seed " << seed;
        EXPECT_EQ(std::set<std::string>(templates.begin(), templates.end()).size(), 4u) << "seed " << seed;
        seen.insert(templates.begin(), templates.end());
    }
    // Every cell of the 3 x 5 grid is reachable.
    EXPECT_EQ(seen.size(), 15u);
    for (const char* name : Manager::AwardConfettiTemplates)
        EXPECT_EQ(seen.count(name), 1u) << name;
}

TEST_F(AwardEffectsTest, CoinShowerStartsOnceMoreThan2000MsAfterALevelThreeAward) {
    Manager& m = Make();
    m.ShowAward(3, 90000, 0);
    Advance(1000);
    Advance(1000); // exactly 2000 ms: not yet
    EXPECT_EQ(Scene().Find(Manager::CoinsSystemName), nullptr);
    EXPECT_FALSE(IsPlaying(m.GetCoinsSample()));
    Advance(1);
    const auto* coins = Scene().Find(Manager::CoinsSystemName);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->templateName, Manager::CoinTemplate);
    EXPECT_EQ(coins->renderQueue, Manager::BurstRenderQueue);
    EXPECT_TRUE(coins->attached);
    EXPECT_TRUE(IsPlaying(m.GetCoinsSample()));
    EXPECT_EQ(StreamFile(m.GetCoinsSample()), "CelebrationCoins.ogg");
    EXPECT_FALSE(m.IsCoinShowerArmed());
    // Ten more updates reach 7001 ms. The journal counts creations, so a second shower would show
    // even if the first had already gone.
    for (int i = 0; i < 10; ++i)
        Advance(500);
    EXPECT_EQ(journal_->Count("create SlotAwardCoinsParticleSystem0"), 1) << "one shower per award";
}

TEST_F(AwardEffectsTest, ClearingKeepsAnArmedCoinShowerArmed) {
    Manager& m = Make();
    m.ShowAward(3, 90000, 0);
    Advance(500);
    m.ClearAwards();
    EXPECT_TRUE(Scene().LiveSystems().empty());
    EXPECT_TRUE(m.IsCoinShowerArmed());
    // 500 + 1501 = 2001 ms after the award: the delay runs on from ShowAward and is not restarted
    // by clearing.
    Advance(1501);
    EXPECT_NE(Scene().Find(Manager::CoinsSystemName), nullptr);
}

TEST_F(AwardEffectsTest, BurstsLiveUntilTheirLifetimeHasPassedAndGoAtTheNextUpdate) {
    Manager& m = Make();
    m.ShowAward(2, 2000, 0); // confetti 3.25 s, stars 2.7 s
    Advance(2700);
    EXPECT_EQ(Scene().LiveSystems().size(), 5u) << "2.7 s is not more than the stars' lifetime";
    Advance(1);
    EXPECT_EQ(Scene().LiveSystems().size(), 5u) << "marked finished now, removed at the next update";
    Advance(16);
    EXPECT_EQ(Scene().Find(Manager::StarsSystemName), nullptr);
    EXPECT_EQ(Confetti().size(), 4u);
    // The system is detached from its node before it is destroyed, and these are the last two
    // calls recorded.
    EXPECT_EQ(journal_->calls[journal_->calls.size() - 2], "detach SlotAwardStarsParticleSystem0");
    EXPECT_EQ(journal_->calls.back(), "destroy SlotAwardStarsParticleSystem0");
    // 2700 + 1 + 16 = 2717 ms have passed, so this step of 534 ms ends at 3251, the first
    // millisecond beyond the confetti's 3250. The next update removes them.
    Advance(3250 - 2717 + 1);
    Advance(16);
    EXPECT_TRUE(Scene().LiveSystems().empty());
    EXPECT_TRUE(m.GetBursts().empty());
}

TEST_F(AwardEffectsTest, TimesCountAcrossTheWrapOfTheMillisecondClock) {
    Platform::SetTestClock(0xFFFFFC00u); // 1024 ms before the wrap
    Manager& m = Make();
    m.ShowAward(3, 90000, 0);
    // The clock now reads 2001 - 1024 = 977, less than at the award. Only an unsigned 32-bit
    // difference still gives 2001; comparing against a stored end time would go wrong here.
    Advance(2001);
    ASSERT_NE(Scene().Find(Manager::CoinsSystemName), nullptr) << "the shower starts after the wrap";
    Advance(1300); // 3.301 s: the confetti (3.25 s) are done
    Advance(16);
    EXPECT_TRUE(Confetti().empty());
    // The coins began at 2001 ms and the time is now 3301 + 16 + 5600 = 8917, so they are 6916 ms
    // old.
    Advance(5600); // the coins' 5.5 s have passed
    Advance(16);
    EXPECT_TRUE(Scene().LiveSystems().empty());
}

TEST_F(AwardEffectsTest, AmountShowsInTheDreamWorldFontWithGroupedDigits) {
    Manager& m = Make();
    m.ShowAward(2, 12500, 1);
    const VarnixTextArea* area = m.GetTextArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetText(), "12,500");
    EXPECT_EQ(area->GetFont(), m.GetDreamWorldFont());
    EXPECT_EQ(draw_->GetBackingWidth(area->GetTextureName()), 1024);
    EXPECT_EQ(draw_->GetBackingHeight(area->GetTextureName()), 133);

    Advance(1500);
    ASSERT_EQ(DrawFrame().size(), 1u);
    // Five digits of 73 and a comma of 37 px, centred on the 1024 px texture: 311 .. 712.
    int left = -1, right = -1, wrongInk = 0;
    for (int x = 0; x < 1024; ++x) {
        // One row near the middle of the 133 px texture is enough, because each glyph is a solid
        // block.
        const VarnixColour8 p = draw_->GetTexturePixel(area->GetTextureName(), x, 66);
        if (SameColour(p, kDreamWorldInk) && p.a > 0) {
            if (left < 0) left = x;
            right = x;
        }
        if (SameColour(p, kRealWorldInk) && p.a > 0) ++wrongInk;
    }
    // The text is 5 x 73 + 37 = 402 px wide, so it starts at (1024 - 402) / 2 = 311 and its last
    // column is 311 + 402 - 1 = 712. Glyphs advance by their own width, not by the 78 px cell.
    EXPECT_EQ(left, 311);
    EXPECT_EQ(right, 712);
    EXPECT_EQ(wrongInk, 0);

    m.ClearAwards();
    m.ShowAward(0, 7, 0);
    // The pointer from the first award is used again: the second award must change the font and
    // text of the same text area.
    EXPECT_EQ(area->GetFont(), m.GetRealWorldFont()) << "the Real World font for money world 0";
    EXPECT_EQ(area->GetText(), "7");
}

TEST_F(AwardEffectsTest, NumeralsRiseGrowPulseAndFadeOnTheirTimeline) {
    Manager& m = Make();
    m.ShowAward(0, 100, 0);
    EXPECT_TRUE(DrawFrame().empty()) << "alpha and scale start at 0";
    Advance(125);
    const VarnixMovingTexture& sprite = m.GetAmountSprite();
    // Alpha is halfway after 125 ms, while the scale is on its way to 1 over 800 ms: 125 / 800 =
    // 0.156.
    EXPECT_NEAR(sprite.GetAlpha(), 0.5f, 0.01f);
    EXPECT_NEAR(sprite.GetScale(), 125.0f / 800.0f, 0.01f);
    Advance(375);
    // At 500 ms the numerals are halfway through a 1000 ms rise from 477/768 (0.621) to the middle
    // of the screen (0.5), so y is about 0.561.
    EXPECT_NEAR(sprite.y, 477.0f / 768.0f + (0.5f - 477.0f / 768.0f) * 0.5f, 0.002f);
    EXPECT_NEAR(sprite.x, 0.5f, 1e-6f);
    EXPECT_EQ(DrawFrame().size(), 1u);

    // Frame by frame from here: when does each state begin?
    uint32_t elapsed = 500, holdingAt = 0, vanishingAt = 0, hiddenAt = 0;
    float largestScale = 0.0f;
    // The limit ends the loop if the numerals never hide; hiddenAt then stays 0 and the check on
    // it fails.
    while (elapsed < 6000 && !hiddenAt) {
        Advance(10);
        elapsed += 10;
        if (m.GetAmountState() == Manager::AmountHolding && !holdingAt) holdingAt = elapsed;
        if (m.GetAmountState() == Manager::AmountHolding) largestScale = std::max(largestScale, sprite.GetScale());
        if (m.GetAmountState() == Manager::AmountVanishing && !vanishingAt) vanishingAt = elapsed;
        if (m.GetAmountState() == Manager::AmountHidden && !hiddenAt) hiddenAt = elapsed;
    }
    EXPECT_NEAR(holdingAt, 1000, 10) << "appearing lasts as long as the rise";
    // Each change is seen up to one 10 ms step late, so a span between two changes is allowed two
    // steps. The states begin at about 1000, 4000 and 4500 ms.
    EXPECT_NEAR(vanishingAt, holdingAt + 3000, 20) << "3000 ms of holding";
    EXPECT_NEAR(hiddenAt, vanishingAt + 500, 20);
    EXPECT_NEAR(largestScale, 1.25f, 0.02f) << "the pulse reaches 1.25";
    EXPECT_TRUE(DrawFrame().empty());
}

TEST_F(AwardEffectsTest, ClearingWhileHoldingHidesTheNumeralsAtOnce) {
    Manager& m = Make();
    m.ShowAward(1, 800, 0);
    Advance(1500);
    ASSERT_EQ(m.GetAmountState(), Manager::AmountHolding);
    ASSERT_EQ(DrawFrame().size(), 1u);
    m.ClearAwards();
    // The state goes straight to hidden, without the 500 ms of vanishing that follows a full hold.
    EXPECT_EQ(m.GetAmountState(), Manager::AmountHidden);
    EXPECT_TRUE(DrawFrame().empty());
    EXPECT_TRUE(m.GetBursts().empty());
    EXPECT_TRUE(Scene().LiveSystems().empty());
    Advance(16);
    EXPECT_TRUE(DrawFrame().empty()) << "a running pulse does not bring them back";
}

TEST_F(AwardEffectsTest, LevelZeroShowsOnlyTheNumerals) {
    Manager& m = Make();
    m.ShowAward(0, 125, 0);
    EXPECT_EQ(journal_->Count("create"), 0);
    EXPECT_TRUE(m.GetBursts().empty());
    EXPECT_FALSE(IsPlaying(m.GetConfettiSample()));
    EXPECT_FALSE(IsPlaying(m.GetFireworksSample()));
    EXPECT_FALSE(IsPlaying(m.GetCoinsSample()));
    // Past the 2000 ms coin delay, yet still inside the hold that ends at about 4000 ms, so the
    // numerals must be drawn.
    Advance(2500);
    EXPECT_EQ(journal_->Count("create"), 0) << "no coin shower either";
    EXPECT_EQ(DrawFrame().size(), 1u);
}

TEST_F(AwardEffectsTest, AnAwardWithoutClearingFirstReusesTheNamesSafely) {
    Manager& m = Make();
    m.ShowAward(3, 900, 0);
    m.ShowAward(3, 900, 0);
    EXPECT_EQ(journal_->Count("refuse"), 0);
    EXPECT_EQ(Confetti().size(), 4u);
    EXPECT_NE(Scene().Find(Manager::StarsSystemName), nullptr);
    // Five bursts, not ten: the first award's four confetti and one stars were removed before the
    // second took the same names.
    EXPECT_EQ(m.GetBursts().size(), 5u);
}

TEST_F(AwardEffectsTest, AMissingTemplateLeavesThatBurstOutAndTheRestRuns) {
    journal_->templates.erase(Manager::StarsTemplate);
    Manager& m = Make();
    m.ShowAward(2, 900, 0);
    EXPECT_EQ(Confetti().size(), 4u);
    EXPECT_EQ(Scene().Find(Manager::StarsSystemName), nullptr);
    // A burst whose system could not be made leaves no entry in the list, and the fireworks sound
    // does not depend on it.
    EXPECT_EQ(m.GetBursts().size(), 4u);
    EXPECT_TRUE(IsPlaying(m.GetFireworksSample()));
}

TEST_F(AwardEffectsTest, TheSceneGoesWithTheManagerAfterItsBursts) {
    Manager& m = Make();
    m.ShowAward(3, 900, 0);
    Advance(2001);
    // Four confetti, the stars and the coins, which have just started; at 2001 ms none has reached
    // the end of its lifetime.
    ASSERT_EQ(Scene().LiveSystems().size(), 6u);
    manager_.reset();
    EXPECT_EQ(journal_->scenesGone, 1);
    // No system may be left when the scene goes, so the manager has to remove its bursts before it
    // lets go of the scene.
    EXPECT_EQ(journal_->systemsLeftAtEnd, 0u);
    EXPECT_EQ(journal_->calls.back(), "scene gone");
}

TEST_F(AwardEffectsTest, WithoutAParticleSceneTheNumeralsAndSoundsStillRun) {
    RecordingAwardParticleScene::Uninstall();
    Manager& m = Make();
    EXPECT_FALSE(m.HasParticleScene());
    m.ShowAward(3, 4321, 0);
    EXPECT_TRUE(m.GetBursts().empty());
    EXPECT_TRUE(IsPlaying(m.GetConfettiSample()));
    EXPECT_TRUE(IsPlaying(m.GetFireworksSample()));
    Advance(2001);
    // The coin delay still runs and starts its sound with no scene to hold the burst.
    EXPECT_TRUE(IsPlaying(m.GetCoinsSample()));
    EXPECT_EQ(DrawFrame().size(), 1u);
    // Clearing must also work when there is neither a scene nor a burst to remove.
    m.ClearAwards();
}

} // namespace
