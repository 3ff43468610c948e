/*
 * Drives the three-pyramid dice-roll pop-up through its deal, pick, intro, close and input
 * handling, then runs it inside a GameShell while another game spends rolls. A test steps a frozen
 * clock: each step updates the samples, then the pop-up, then draws it, and the outcome is read
 * from the pop-up, the roster, the recorded quads and the player's file on disk. Mouse position,
 * clock, log sink, audio and random seed are process-wide, so every setup here is paired with a
 * teardown that puts them back. Assets have to exist before the pop-up is constructed, because it
 * opens its sounds then.
 */
#include "progress/AchievementsViewer.h"
#include "progress/PrizeVaultPick10Class.h"

#include "app/GameFactory.h"
#include "app/GameShell.h"
#include "app/PlayerRoster.h"
#include "engine/GameIds.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "support/LittleEndianBytes.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Pick = PrizeVaultPick10Class;

namespace {

constexpr uint32_t kStart = 300000;
// The length of this name is part of the offset in DiceRollsOnDisk, which computes it from the
// string, so another name works without touching the number there.
const char* const kPlayerName = "Ann";

// QuadsOfThePopup sums over this list, so a texture left out of it would let a "nothing is drawn"
// check pass while that picture still shows.
std::vector<std::string> AllTextures() {
    return {Pick::BackgroundTexture,  Pick::IntroTexture,       Pick::CoveredTexture,    Pick::HoverTexture,
            Pick::RevealedTexture(0), Pick::RevealedTexture(1), Pick::RevealedTexture(2)};
}

// Where a basis pixel lies in screen units.
VarnixPoint Screen(float px, float py) {
    return PixelToScreen(VarnixPoint{px, py});
}

// The hit rectangles are in basis pixels while SetMousePosition takes screen units, so the centre
// is converted before it is used as a mouse position.
VarnixPoint HitCentre(int pyramid) {
    const VarnixRect r = Pick::ButtonHitRects[pyramid];
    return Screen(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
}

// Gives each test a temporary game root, a recording draw manager, a roster with one current
// player and a sound device whose voices can be inspected. SetUp does not create the pop-up: a
// test calls MakeWithAssets, or constructs it directly when it wants one without files.
class PrizePickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(kStart);
        SetMousePosition(0.0f, 0.0f);
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
        auto device = std::make_unique<Platform::TestSoundDevice>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        // StartAudioOn becomes the owner; the fixture only looks up voices through the pointer.
        device_ = device.get();
        StartAudioOn(std::move(device));
        roster.LoadProfile("Ulmarch");
        playerId = roster.CreatePlayer(kPlayerName, 1, nullptr);
        roster.SetCurrentPlayer(playerId);
        // A fixed seed makes a deal repeatable for tests that do not seed the generator
        // themselves.
        SeedRandom(4242);
    }
    void TearDown() override {
        // The pop-up goes first because its samples belong to the audio that StopAudio ends on the
        // next line.
        popup.reset();
        StopAudio();
        // The sink installed in SetUp captures this, so leaving it in place would have later log
        // lines written into a destroyed fixture.
        Platform::SetLogSink(oldSink_);
        Platform::ClearTestClock();
        SetMousePosition(0.0f, 0.0f);
        // Drains boxes raised during the test, for instance by a pop-up built without its sound
        // files, so that they do not turn up in the next one.
        Platform::TakeShownMessageBoxes();
    }

    // Every sound and picture of the pop-up on disk, then the pop-up.
    void MakeWithAssets() {
        std::vector<const char*> sounds = {Pick::PopupSoundPath, Pick::HoverSoundPath, Pick::PressSoundPath,
                                           Pick::ReleaseSoundPath};
        for (const char* path : Pick::RollSoundPaths)
            sounds.push_back(path);
        for (const char* path : sounds) {
            const std::string file = root.Path(std::string(path).substr(6)); // drop "../../"
            fs::create_directories(fs::path(file).parent_path());
            // A failing ASSERT leaves only this helper, not the test that called it. The popup
            // pointer would then still be null when the test goes on to use it.
            ASSERT_TRUE(WriteToneWav(file, 22050, 0.05));
        }
        draw.AddImageFile(Pick::BackgroundTexture, 735, 405);
        draw.AddImageFile(Pick::IntroTexture, 735, 405);
        draw.AddImageFile(Pick::CoveredTexture, 120, 90);
        draw.AddImageFile(Pick::HoverTexture, 208, 185);
        for (int v = 0; v < 3; ++v)
            draw.AddImageFile(Pick::RevealedTexture(v), 120, 90);
        // Emptied just before construction, so that the check two lines further down sees only
        // boxes raised by the constructor.
        Platform::TakeShownMessageBoxes();
        popup = std::make_unique<Pick>();
        EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty()) << "every sound opened";
    }

    // The event carries a mouse state that no test changes. The pop-up learns where the mouse is
    // from SetMousePosition, which is why MoveTo sets that before it sends the event.
    OIS::MouseEvent Mouse() { return OIS::MouseEvent(nullptr, mouseState); }
    static OIS::KeyEvent Key() { return OIS::KeyEvent(nullptr, OIS::KC_SPACE, ' '); }

    void MoveTo(VarnixPoint at) {
        SetMousePosition(at.x, at.y);
        popup->MouseMoved(Mouse());
    }
    // A left click where the mouse is; true when the pop-up took the release.
    bool Click() {
        // The answer to the press is dropped; only the release decides what Click returns, and the
        // release is also what ends the intro or makes the pick.
        popup->MousePressed(Mouse(), OIS::MB_Left);
        return popup->MouseReleased(Mouse(), OIS::MB_Left);
    }
    bool ClickPyramid(int pyramid) {
        MoveTo(HitCentre(pyramid));
        return Click();
    }
    void Frame() {
        // BeginFrame has to come first, so that the quads counted afterwards are those of this one
        // frame and do not add up over frames.
        draw.BeginFrame();
        UpdateAllSamples();
        popup->Update();
        popup->Draw();
    }
    // The whole time passes in one jump followed by a single frame. Advance(60000) is therefore
    // one update that sees a minute gone by, not a minute of updates.
    void Advance(uint32_t ms) {
        Platform::AdvanceTestClock(ms);
        Frame();
    }
    // Opens without the intro and lets the fades finish.
    void OpenAndSettle() {
        popup->Open(false);
        Advance(Pick::FadeMs);
    }
    int QuadsOfThePopup() const {
        int n = 0;
        for (const std::string& texture : AllTextures())
            n += draw.CountQuads(texture);
        return n;
    }
    // A stream without a voice counts as zero starts. The count keeps growing over a test, so
    // repeated plays are checked as a difference from an earlier reading.
    int StartsOf(VarnixSample* sample) const {
        const Platform::TestSoundDevice::Voice* voice = device_->FindVoice(sample->GetStream());
        return voice ? voice->startCount : 0;
    }
    std::string PlayerFile() const {
        char name[32];
        // Eight hex digits for the owner, 1 as passed to CreatePlayer, then eight for the player:
        // player 5 would be 0000000100000005.dat. With the extension that is 20 characters and a
        // terminator, well within the buffer.
        std::snprintf(name, sizeof name, "%08x%08x.dat", 1u, static_cast<unsigned>(playerId));
        return root.Path(std::string("SavedData/Ulmarch/") + name);
    }
    // The dice-roll count as stored in the player's record file (the field after the fixed part
    // and the name).
    int32_t DiceRollsOnDisk() const {
        const std::vector<uint8_t> bytes = ReadFileBytes(PlayerFile());
        // For "Ann" this reads four bytes at 387 + 3 + 1 = 391, low byte first. The cast back to
        // signed matters for the test that stores a negative count.
        return static_cast<int32_t>(LittleEndian::Get32(bytes, 387 + std::string(kPlayerName).size() + 1));
    }

    // Members are built in this order and destroyed in reverse, so the game root outlives
    // everything that has files in it, and the draw manager and roster outlive the pop-up.
    TempGameRoot root;
    RecordingDrawManager draw;
    PlayerRoster roster;
    int playerId = -1;
    std::unique_ptr<Pick> popup;
    OIS::MouseState mouseState;
    Platform::TestSoundDevice* device_ = nullptr;
    std::vector<std::string> log;

private:
    Platform::LogSink oldSink_;
};

} // namespace

// --- the deal ----------------------------------------------------------------------------------------

TEST_F(PrizePickTest, EveryDealIsAPermutationOfTheThreeRewardsAndAllSixOrdersCome) {
    MakeWithAssets();
    std::map<std::array<int, 3>, int> orders;
    const int deals = 1200;
    // The seeds are fixed, so the counts below come out the same on every run and the test cannot
    // fail by chance.
    for (int seed = 1; seed <= deals; ++seed) {
        SeedRandom(static_cast<uint32_t>(seed));
        popup->Open(false);
        const std::array<int, 3> values = {popup->GetPyramidValue(0), popup->GetPyramidValue(1),
                                           popup->GetPyramidValue(2)};
        std::array<int, 3> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        ASSERT_EQ(sorted, (std::array<int, 3>{0, 1, 2})) << "seed " << seed;
        ++orders[values];
    }
    // An order that never came up has no entry in the map, so the loop below would not notice it;
    // the size check does.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) // 200 expected each; far outside this is a bias
        EXPECT_TRUE(count > 140 && count < 260) << order[0] << order[1] << order[2] << ": " << count;
}

// Pyramid i gets (start + i * step) mod 3. Three starts and two steps, 1 or 2, give exactly the
// six orders, and neither step can repeat a value.
TEST_F(PrizePickTest, TheDealTakesItsStartFromTheFirstDrawAndItsStepFromTheSecond) {
    MakeWithAssets();
    SeedRandom(5489); // draws 3499211612 (mod 3 = 2), then 581869302 (even: step 2)
    popup->Open(false);
    // Start 2 and step 2 give 2, then 4 mod 3 = 1, then 3 mod 3 = 0. A step of 1 would have given
    // 2, 0, 1.
    EXPECT_EQ(popup->GetPyramidValue(0), 2);
    EXPECT_EQ(popup->GetPyramidValue(1), 1);
    EXPECT_EQ(popup->GetPyramidValue(2), 0);
}

// --- the pick ----------------------------------------------------------------------------------------

TEST_F(PrizePickTest, APickedPyramidGivesItsValuePlusOneRollsOnceAndTheRecordFileHasThem) {
    MakeWithAssets();
    std::map<int, std::set<int>> rewardsSeen; // pyramid -> rewards
    // The expected total runs through all rounds from a non-zero count, so a pick that replaced
    // the count instead of adding to it would show.
    int32_t expected = 7;
    roster.SetCurrentDiceRolls(expected);
    for (int round = 0; round < 60; ++round) {
        // Each pyramid is picked in 20 of the 60 rounds, enough with these seeds for it to hold
        // every reward once, which the last loop checks.
        const int pyramid = round % 3;
        SeedRandom(static_cast<uint32_t>(round + 1));
        OpenAndSettle();
        ASSERT_TRUE(popup->IsPickable());
        const int reward = popup->GetPyramidValue(pyramid) + 1;
        // The pyramid value 0 to 2 picks the sound, while the reward is one more, 1 to 3; hence
        // the index reward - 1. The starts are read before the click because earlier rounds may
        // have played the same sound.
        const int rollSoundStarts = StartsOf(popup->GetRollSound(reward - 1));
        EXPECT_TRUE(ClickPyramid(pyramid)) << "the click goes no further";
        expected += reward;
        ASSERT_EQ(roster.GetCurrentDiceRolls(), expected) << "round " << round;
        EXPECT_EQ(DiceRollsOnDisk(), expected) << "written at once";
        EXPECT_EQ(popup->GetPickedPyramid(), pyramid);
        EXPECT_EQ(StartsOf(popup->GetRollSound(reward - 1)), rollSoundStarts + 1);
        rewardsSeen[pyramid].insert(reward);

        // Nothing after the first pick counts: more clicks, a stray event, later frames.
        for (int other = 0; other < 3; ++other)
            ClickPyramid(other);
        // This event goes straight to the handler, past the mouse and the buttons' disabled input,
        // so the handler itself has to refuse a second pick.
        GUIEvent stray;
        stray.controlName = Pick::ButtonNames[pyramid];
        stray.eventCode = GUIEventClicked;
        popup->OnPyramidPicked(stray);
        // One jump past the close delay and the fade, so the pop-up closes before the next round
        // opens it and deals again.
        Advance(Pick::CloseDelayMs + Pick::FadeMs + 10);
        ASSERT_EQ(roster.GetCurrentDiceRolls(), expected);
        EXPECT_EQ(DiceRollsOnDisk(), expected);
    }
    for (int pyramid = 0; pyramid < 3; ++pyramid)
        EXPECT_EQ(rewardsSeen[pyramid], (std::set<int>{1, 2, 3})) << "pyramid " << pyramid;
}

// The handler matches names exactly and treats a click under a name that is neither Button0 nor
// Button1 as pyramid 2; "Pyramid" and the lower-case "button1" both end up there. The other event
// codes leave the pop-up pickable.
TEST_F(PrizePickTest, EventsAreToldApartByNameAndOnlyClicksCount) {
    MakeWithAssets();
    struct Case {
        const char* name;
        int code;
        int pyramid; // -1: nothing is granted
    } cases[] = {
        {"Button0", GUIEventClicked, 0},       {"Button1", GUIEventClicked, 1},
        {"Button2", GUIEventClicked, 2},       {"", GUIEventClicked, 2},
        {"Pyramid", GUIEventClicked, 2},       {"button1", GUIEventClicked, 2},
        {"Button1", GUIEventRightClicked, -1}, {"Button0", GUIEventLeftReleased, -1},
        {"Button0", GUIEventMouseMoved, -1},   {"Button0", GUIEventNone, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + std::to_string(c.code));
        // Every case opens afresh, so a pick made by the case before does not block this one.
        OpenAndSettle();
        const int before = roster.GetCurrentDiceRolls();
        GUIEvent event;
        event.controlName = c.name;
        event.eventCode = c.code;
        popup->OnPyramidPicked(event);
        if (c.pyramid < 0) {
            EXPECT_EQ(roster.GetCurrentDiceRolls(), before);
            EXPECT_TRUE(popup->IsPickable());
        } else {
            // The values may be read after the event because a pick does not deal again; they are
            // still those of this opening.
            EXPECT_EQ(roster.GetCurrentDiceRolls(), before + popup->GetPyramidValue(c.pyramid) + 1);
            EXPECT_FALSE(popup->IsPickable());
        }
    }
}

TEST_F(PrizePickTest, ThePickRevealsEveryRewardThePickedOneBrightTheOthersDimmed) {
    MakeWithAssets();
    OpenAndSettle();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(popup->GetPyramidPicture(i).GetTextureName(), Pick::CoveredTexture);
    ClickPyramid(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(popup->GetPyramidPicture(i).GetTextureName(), Pick::RevealedTexture(popup->GetPyramidValue(i)));
    Advance(Pick::FadeMs);
    EXPECT_FLOAT_EQ(popup->GetPyramidPicture(1).GetAlpha(), 1.0f);
    EXPECT_LT(popup->GetPyramidPicture(0).GetAlpha(), Pick::DimAlpha); // slower fade still running
    // Brings the time since the pick to exactly DimFadeMs. It relies on DimFadeMs being the longer
    // fade: Advance takes an unsigned number, and a negative difference would become a huge step.
    Advance(Pick::DimFadeMs - Pick::FadeMs);
    EXPECT_FLOAT_EQ(popup->GetPyramidPicture(0).GetAlpha(), Pick::DimAlpha);
    EXPECT_FLOAT_EQ(popup->GetPyramidPicture(2).GetAlpha(), Pick::DimAlpha);
    EXPECT_TRUE(popup->GetPalette()->IsVisible()) << "the buttons stay until the close";
    EXPECT_FALSE(popup->GetPalette()->IsInputEnabled());
}

// --- opening, intro and close --------------------------------------------------------------------------

TEST_F(PrizePickTest, OpeningPlaysItsSoundAndFadesTheCoveredPyramidsIn) {
    MakeWithAssets();
    Frame();
    EXPECT_EQ(QuadsOfThePopup(), 0) << "closed: nothing shows";
    EXPECT_FALSE(popup->IsOpen());
    popup->Open(false);
    EXPECT_EQ(StartsOf(popup->GetPopupSound()), 1);
    // Half of the 250 ms fade, so a linear fade stands at 0.5; the second half brings it to 1.
    Advance(125);
    EXPECT_NEAR(popup->GetBackground().GetAlpha(), 0.5f, 0.01f);
    Advance(125);
    EXPECT_FLOAT_EQ(popup->GetBackground().GetAlpha(), 1.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(popup->GetPyramidPicture(i).GetAlpha(), 1.0f);
    EXPECT_EQ(draw.CountQuads(Pick::BackgroundTexture), 1);
    EXPECT_EQ(draw.CountQuads(Pick::CoveredTexture), 3);
    EXPECT_EQ(draw.CountQuads(Pick::IntroTexture), 0);
    EXPECT_TRUE(popup->IsPickable());
    EXPECT_FALSE(popup->WasOpenedWithIntro());
}

TEST_F(PrizePickTest, TheIntroGoesOnlyAfterItsFadeInAndThenOnAnyRelease) {
    MakeWithAssets();
    popup->Open(true);
    EXPECT_TRUE(popup->IsIntroShowing());
    EXPECT_TRUE(popup->WasOpenedWithIntro());
    EXPECT_FALSE(popup->IsPickable());
    // One millisecond short of the full fade, the last moment at which a release has to leave the
    // intro up.
    Advance(Pick::FadeMs - 1);
    MoveTo(Screen(20.0f, 20.0f)); // far outside the pop-up
    EXPECT_FALSE(Click());
    EXPECT_TRUE(popup->IsIntroShowing()) << "still fading in";
    // Completes the 250 ms. The mouse is still outside the pop-up from the MoveTo above, so the
    // next click repeats the same release with only the time changed.
    Advance(1);
    // The draw order, back to front: background, pyramids, intro page.
    const std::vector<Varnix2DQuad>& quads = draw.GetQuads();
    // One background, three covered pyramids and the intro page. No hover outline is among them,
    // as the mouse is far away.
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads.front().textureName, Pick::BackgroundTexture);
    EXPECT_EQ(quads.back().textureName, Pick::IntroTexture);

    EXPECT_FALSE(Click()) << "outside: the release passes on ...";
    EXPECT_FALSE(popup->IsIntroShowing()) << "... and still ends the intro";
    EXPECT_TRUE(popup->IsPickable());
    Advance(Pick::FadeMs);
    EXPECT_FLOAT_EQ(popup->GetIntroPage().GetAlpha(), 0.0f);
    EXPECT_EQ(draw.CountQuads(Pick::IntroTexture), 0);
}

TEST_F(PrizePickTest, ItClosesOnce2500msAfterThePickAndIsGone250msLater) {
    MakeWithAssets();
    OpenAndSettle();
    MoveTo(HitCentre(0));
    Frame(); // the hover outline shows under the mouse
    EXPECT_EQ(draw.CountQuads(Pick::HoverTexture), 1);
    Click();
    const uint32_t pickedAt = popup->GetPickTime();
    // The clock moves only in Advance, so the recorded pick time equals the present time exactly
    // and the steps below can be counted from it.
    EXPECT_EQ(pickedAt, timeGetTime());
    // The delay has to be exceeded, not just reached: a difference of exactly 2,500 ms keeps the
    // pop-up up, and 2,501 ms closes it.
    Advance(Pick::CloseDelayMs);
    EXPECT_TRUE(popup->IsOpen()) << "at 2,500 ms it is still up";
    EXPECT_GT(QuadsOfThePopup(), 0);
    Advance(1);
    EXPECT_FALSE(popup->IsOpen()) << "closing from 2,501 ms";
    EXPECT_FALSE(popup->GetPalette()->IsVisible());
    // The fade-out starts in the frame that notices the delay is over, so the alpha is still full
    // there and the 250 ms count from this frame.
    const float startAlpha = popup->GetBackground().GetAlpha();
    EXPECT_FLOAT_EQ(startAlpha, 1.0f);
    Advance(Pick::FadeMs / 2);
    EXPECT_NEAR(popup->GetBackground().GetAlpha(), 0.5f, 0.01f) << "one linear fade, not restarted";
    EXPECT_NEAR(popup->GetPyramidPicture(0).GetAlpha(), 0.5f, 0.01f);
    // Each picture fades from the alpha it has at the close. The dimmed ones start at DimAlpha, so
    // halfway through they stand at half of that and not at 0.5.
    EXPECT_NEAR(popup->GetPyramidPicture(1).GetAlpha(), Pick::DimAlpha / 2.0f, 0.01f);
    Advance(Pick::FadeMs / 2);
    EXPECT_FLOAT_EQ(popup->GetBackground().GetAlpha(), 0.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(popup->GetPyramidPicture(i).GetAlpha(), 0.0f);
    EXPECT_EQ(QuadsOfThePopup(), 0);
    // 50 frames of 16 ms are 800 ms, more than three fades, so a close that was triggered again in
    // later frames would be seen animating or drawing.
    for (int frame = 0; frame < 50; ++frame)
        Advance(16);
    EXPECT_EQ(QuadsOfThePopup(), 0) << "nothing is drawn once closed";
    EXPECT_FALSE(popup->GetBackground().IsAnimating());
}

TEST_F(PrizePickTest, WithoutAPickItStaysUpAndASecondOpeningDealsAgain) {
    MakeWithAssets();
    OpenAndSettle();
    Advance(60000);
    EXPECT_TRUE(popup->IsPickable());
    // Background and three covered pyramids; the mouse has stayed at the origin, so no hover
    // outline adds a fifth.
    EXPECT_EQ(QuadsOfThePopup(), 4);
    popup->Open(false);
    EXPECT_EQ(popup->GetOpenCount(), 2);
    EXPECT_FLOAT_EQ(popup->GetPyramidPicture(0).GetAlpha(), 0.0f) << "the fades start again";
    Advance(Pick::FadeMs);
    ClickPyramid(2);
    EXPECT_EQ(popup->GetPickedPyramid(), 2);
}

TEST_F(PrizePickTest, AnOpeningWithoutTheIntroWhileTheIntroIsUpClearsTheIntroAway) {
    MakeWithAssets();
    popup->Open(true);
    Advance(Pick::FadeMs);
    popup->Open(false);
    EXPECT_FALSE(popup->IsIntroShowing());
    // Checked before any time passes: the pop-up reports itself pickable as soon as it opens
    // without the intro, not only after the fades.
    EXPECT_TRUE(popup->IsPickable());
    Advance(Pick::FadeMs);
    EXPECT_FLOAT_EQ(popup->GetIntroPage().GetAlpha(), 0.0f);
    EXPECT_EQ(draw.CountQuads(Pick::IntroTexture), 0) << "the pyramids are not hidden under it";
}

// --- input -------------------------------------------------------------------------------------------

TEST_F(PrizePickTest, MouseEventsOverThePopupAreTakenWhileItIsUpAndKeysNever) {
    MakeWithAssets();
    // The inside points follow from the 735 by 405 background with its corner at 144, 138: 144 +
    // 735 = 879 and 138 + 405 = 543. Both corners count as inside, and half a pixel beyond an edge
    // is outside.
    struct Point {
        const char* label;
        float px, py;
        bool inside;
    } points[] = {
        {"centre", 511.5f, 340.5f, true},
        {"top-left corner", 144.0f, 138.0f, true},
        {"bottom-right corner", 879.0f, 543.0f, true},
        {"just left", 143.5f, 300.0f, false},
        {"just below", 500.0f, 543.5f, false},
        {"far away", 10.0f, 700.0f, false},
    };
    enum class State { Closed, Intro, Pyramids, Revealed, ClosedAgain };
    const State states[] = {State::Closed, State::Intro, State::Pyramids, State::Revealed, State::ClosedAgain};
    const char* names[] = {"closed", "intro", "pyramids", "revealed", "closed again"};
    for (State state : states) {
        // A new pop-up per state keeps the open count, pick and fades of the previous state out of
        // this one.
        popup = std::make_unique<Pick>();
        if (state != State::Closed) popup->Open(state == State::Intro);
        Advance(Pick::FadeMs);
        if (state == State::Revealed || state == State::ClosedAgain) ClickPyramid(0);
        if (state == State::ClosedAgain) Advance(Pick::CloseDelayMs + 1);
        // "Closed again" is checked in the very frame that starts the fade-out. The pictures are
        // still visible then, but mouse events already pass through to what lies below.
        const bool up = state == State::Intro || state == State::Pyramids || state == State::Revealed;
        for (const Point& p : points) {
            SCOPED_TRACE(std::string(names[static_cast<int>(state)]) + ", " + p.label);
            const VarnixPoint at = Screen(p.px, p.py);
            SetMousePosition(at.x, at.y);
            EXPECT_EQ(popup->IsPointOverPopup(at.x, at.y), up && p.inside);
            EXPECT_EQ(popup->MouseMoved(Mouse()), up && p.inside);
            // The right button is used because it cannot pick a pyramid, so the state under test
            // stays the same for the remaining points.
            EXPECT_EQ(popup->MousePressed(Mouse(), OIS::MB_Right), up && p.inside);
            if (state != State::Intro) { // a release ends the intro; covered above
                EXPECT_EQ(popup->MouseReleased(Mouse(), OIS::MB_Right), up && p.inside);
            }
            EXPECT_FALSE(popup->KeyPressed(Key()));
            EXPECT_FALSE(popup->KeyReleased(Key()));
        }
    }
}

TEST_F(PrizePickTest, AScreenSwitchLeavesItUpOverTheNextScreen) {
    MakeWithAssets();
    OpenAndSettle();
    // The pop-up has to appear again in the next frame by itself: nobody opens it or adds its
    // pictures a second time.
    draw.DestroyAllElements(); // what a switch does to the draw manager
    Frame();
    EXPECT_TRUE(popup->IsPickable());
    EXPECT_EQ(QuadsOfThePopup(), 4);
}

// --- bad input ---------------------------------------------------------------------------------------

TEST_F(PrizePickTest, WithoutItsPicturesAndSoundsItStillOpensTakesThePickAndCloses) {
    popup = std::make_unique<Pick>(); // an empty game root
    popup->Open(true);
    Advance(Pick::FadeMs);
    MoveTo(Screen(511.5f, 340.5f));
    // The click that ends the intro is taken, as it lies over the pop-up, but it does not also
    // count as a pick. The next line would otherwise fail.
    EXPECT_TRUE(Click());
    EXPECT_TRUE(popup->IsPickable());
    const int before = roster.GetCurrentDiceRolls();
    EXPECT_TRUE(ClickPyramid(2));
    EXPECT_EQ(roster.GetCurrentDiceRolls(), before + popup->GetPyramidValue(2) + 1);
    // Two steps are needed. The first lets a frame notice the end of the delay and start the fade;
    // the second runs that fade to zero.
    Advance(Pick::CloseDelayMs + 1);
    Advance(Pick::FadeMs);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FLOAT_EQ(popup->GetBackground().GetAlpha(), 0.0f);
    EXPECT_EQ(draw.GetQuads().size(), 0u);
}

TEST_F(PrizePickTest, ADiceRollCountAtTheTopOfTheRangeStaysThereInsteadOfWrapping) {
    MakeWithAssets();
    // Counts a damaged or hand-edited record can carry.
    for (const int32_t stored : {INT32_MAX - 1, INT32_MAX, -5}) {
        roster.SetCurrentDiceRolls(stored);
        OpenAndSettle();
        const int reward = popup->GetPyramidValue(0) + 1;
        ClickPyramid(0);
        // Summed in 64 bits because the 32-bit sum would overflow, which is undefined for signed
        // numbers.
        const int64_t sum = static_cast<int64_t>(stored) + reward;
        EXPECT_EQ(roster.GetCurrentDiceRolls(), sum > INT32_MAX ? INT32_MAX : sum) << stored;
        EXPECT_EQ(DiceRollsOnDisk(), roster.GetCurrentDiceRolls());
        Advance(Pick::CloseDelayMs + Pick::FadeMs + 2);
    }
}

TEST_F(PrizePickTest, APickForADamagedOrMissingPlayerGrantsNothingAndWritesNothing) {
    MakeWithAssets();
    const std::vector<uint8_t> good = ReadFileBytes(PlayerFile());
    ASSERT_FALSE(good.empty());
    std::vector<uint8_t> random(good.size());
    // Seeded so that the same random bytes, and the same refusal by the roster, come out on every
    // run.
    SeedRandom(99);
    for (uint8_t& b : random)
        b = static_cast<uint8_t>(RandomUInt32());
    // 40 bytes end long before the name and the dice-roll field, which starts at byte 391.
    const std::vector<uint8_t> truncated(good.begin(), good.begin() + 40);
    for (const std::vector<uint8_t>& damaged : {truncated, random, std::vector<uint8_t>{}}) {
        WriteFileBytes(PlayerFile(), damaged);
        roster.LoadProfile("Ulmarch");
        // A precondition of this test: the roster has to refuse the damaged record on loading, or
        // the pick would find a player to reward.
        ASSERT_EQ(roster.FindPlayer(playerId), nullptr);
        OpenAndSettle();
        ClickPyramid(1);
        EXPECT_FALSE(popup->IsPickable()) << "the pick itself still happens";
        EXPECT_EQ(roster.GetCurrentDiceRolls(), 0);
        // Compares the whole file, so writing back a fresh default record would be caught as well
        // as a changed count.
        EXPECT_EQ(ReadFileBytes(PlayerFile()), damaged) << "the damaged record is kept as it is";
        Advance(Pick::CloseDelayMs + Pick::FadeMs + 2);
        EXPECT_FALSE(popup->IsOpen());
    }
    fs::remove(PlayerFile());
    roster.LoadProfile("Ulmarch");
    // With the file gone the profile has no player to make current, and the id falls back to -1.
    EXPECT_EQ(roster.GetCurrentPlayerId(), -1);
    OpenAndSettle();
    ClickPyramid(0);
    EXPECT_FALSE(fs::exists(PlayerFile())) << "no player, no file";
}

// --- the prize vault -----------------------------------------------------------------------------------

namespace {

// Stands in for the prize vault: every click that reaches it spends one roll through the
// roster's one count, as the vault's roll button does.
class RollSpendingVault : public VarnixGameClass {
public:
    explicit RollSpendingVault(VarnixGameEventListener* host) : VarnixGameClass(host, nullptr, nullptr, nullptr) {}
    int32_t GetGameId() override { return GameIdPrizeVault; }
    int32_t GetLoadProgress() override { return 100; }
    bool MouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override {
        ++clicks;
        GetPlayerRoster()->AddCurrentDiceRolls(-1);
        return true;
    }
    // Static because GameFactory creates the vault inside the shell and the test holds no pointer
    // to it. The value outlives the object, so the test sets it to zero before it starts.
    static inline int clicks = 0;
};

// The game the shell starts with. It handles no input of its own and exists so that there is a
// running game to switch away from.
class Machine : public VarnixGameClass {
public:
    explicit Machine(VarnixGameEventListener* host) : VarnixGameClass(host, nullptr, nullptr, nullptr) {}
    int32_t GetGameId() override { return 261; }
    int32_t GetLoadProgress() override { return 100; }
};

} // namespace

// Uses no fixture, as the shell brings its own roster and pop-up, so it sets up and puts back the
// global state by hand. What matters is that the vault and the pop-up change one shared count
// rather than each keeping a copy.
TEST(PrizePickInTheShellTest, APickWhileThePrizeVaultIsOpenAddsToTheCountTheVaultSpends) {
    TempGameRoot root;
    RecordingDrawManager draw;
    Platform::SetTestClock(kStart);
    const Platform::LogSink oldSink = Platform::SetLogSink([](const std::string&) {});
    StartAudioOn(std::make_unique<Platform::TestSoundDevice>());
    GameFactory::Register(GameIdPrizeVault, [](VarnixGameEventListener* host, Ogre::SceneManager*, OIS::Keyboard*,
                                               OIS::Mouse*) { return std::make_unique<RollSpendingVault>(host); });
    RollSpendingVault::clicks = 0;
    {
        // The shell lives in an inner scope so that it is gone before the factory entry is removed
        // and audio stops.
        GameShell shell(nullptr, nullptr, nullptr);
        shell.StartUp([&] { return std::make_unique<Machine>(&shell); });
        PlayerRoster* roster = GetPlayerRoster();
        const int player = roster->CreatePlayer(kPlayerName, roster->GetOwnerId(), nullptr);
        roster->SetCurrentPlayer(player);
        roster->SetCurrentDiceRolls(5);
        Pick* popup = shell.GetPrizePick();
        OIS::MouseState state;
        const OIS::MouseEvent e(nullptr, state);
        // The fades and delays follow the test clock, so ms decides how far they get; the frame
        // time handed to the shell stays the same whatever ms is.
        auto frame = [&](uint32_t ms) {
            Platform::AdvanceTestClock(ms);
            shell.FrameStarted(0.016f);
            shell.FrameEnded();
        };
        auto clickAt = [&](VarnixPoint at) {
            shell.OnMouseMoved(e, at.x, at.y);
            shell.OnMousePressed(e, OIS::MB_Left);
            shell.OnMouseReleased(e, OIS::MB_Left);
        };

        // A first visit to a machine with achievements opens their introduction, which takes the
        // mouse until it is closed.
        frame(16);
        frame(AchievementsViewer::FadeMs + 1);
        clickAt(Screen(AchievementsViewer::IntroCloseRect.x + AchievementsViewer::IntroCloseRect.width / 2,
                       AchievementsViewer::IntroCloseRect.y + AchievementsViewer::IntroCloseRect.height / 2));
        frame(AchievementsViewer::FadeMs + 1);

        // 4,390 plus the 12 of the event below is 4,402, which passes 4,400 without landing on it.
        roster->SetCurrentWagerMeter(4390);
        shell.onGameEvent(GameEventAddToWagerMeter, 12, 0); // a spin passes 4,400: the pop-up opens
        ASSERT_EQ(popup->GetOpenCount(), 1);
        // The switch is carried out during the next frame, so the game id is checked only after
        // one.
        shell.onGameEvent(GameEventSwitchGame, GameIdPrizeVault, 0);
        frame(16);
        ASSERT_EQ(shell.GetCurrentGameId(), GameIdPrizeVault);
        frame(Pick::FadeMs);
        ASSERT_TRUE(popup->IsPickable()) << "the pop-up stays up over the vault";

        clickAt(Screen(40.0f, 700.0f)); // the vault's roll button, outside the pop-up
        EXPECT_EQ(RollSpendingVault::clicks, 1);
        EXPECT_EQ(roster->GetCurrentDiceRolls(), 4);

        // The count goes 5, 4 after the first spend, 4 + reward after the pick and 3 + reward
        // after the second spend. For a reward of 2 that is 5, 4, 6, 5; a vault holding its own
        // copy would fall to 3.
        const int reward = popup->GetPyramidValue(1) + 1;
        clickAt(HitCentre(1));
        EXPECT_EQ(RollSpendingVault::clicks, 1) << "the vault never saw the pick";
        EXPECT_EQ(roster->GetCurrentDiceRolls(), 4 + reward);

        clickAt(Screen(40.0f, 700.0f));
        EXPECT_EQ(RollSpendingVault::clicks, 2);
        EXPECT_EQ(roster->GetCurrentDiceRolls(), 3 + reward) << "the spend did not wipe out the picked rolls";
        frame(Pick::CloseDelayMs + 1);
        frame(Pick::FadeMs);
        EXPECT_FALSE(popup->IsOpen());
        shell.ShutDown();
    }
    GameFactory::Unregister(GameIdPrizeVault);
    StopAudio();
    Platform::SetLogSink(oldSink);
    Platform::ClearTestClock();
    Platform::TakeShownMessageBoxes();
    SetMousePosition(0.0f, 0.0f);
}
